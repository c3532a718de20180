#include "engine/BoardDefect.h"

#include <vector>

#include "engine/PaintingVerdict.h"

namespace {

// The symbol rooms are road whatever the player does, so a ring among them alone is
// there before the first move.
bool SymbolRoomsCloseRing(const TProblemTopology& topology) {
  std::vector<uint8_t> symbolRoad(static_cast<std::size_t>(topology.RoomCount()) + 1, ColorEmpty);
  for (int room = 1; room <= topology.RoomCount(); ++room) {
    if (topology.RoomHasSymbol[room]) symbolRoad[room] = ColorRoad;
  }
  return !IsRingFree(topology, symbolRoad);
}

}  // namespace

TBoardDefect FindDefect(const TProblemTopology& topology) {
  if (!topology.Analysis.Ok) return TBoardDefect::RoomTooLarge;
  if (topology.StartCount == 0) return TBoardDefect::NoStart;
  if (topology.StartCount > 1) return TBoardDefect::SeveralStarts;
  if (topology.GoalCount == 0) return TBoardDefect::NoGoal;
  if (topology.GoalCount > 1) return TBoardDefect::SeveralGoals;
  if (SymbolRoomsCloseRing(topology)) return TBoardDefect::SymbolRing;
  return TBoardDefect::None;
}

std::string DescribeDefect(const TProblemTopology& topology) {
  switch (FindDefect(topology)) {
    case TBoardDefect::None: return {};
    case TBoardDefect::NoStart: return "Ｓがありません";
    case TBoardDefect::NoGoal: return "Ｇがありません";
    case TBoardDefect::SeveralStarts: return "Ｓが二つ以上あります";
    case TBoardDefect::SeveralGoals: return "Ｇが二つ以上あります";
    case TBoardDefect::RoomTooLarge: return DescribeOversizedRoom(topology.Analysis);
    case TBoardDefect::SymbolRing: return "記号のある部屋だけで道が輪になっています";
  }
  return {};
}
