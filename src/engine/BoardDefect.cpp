#include "engine/BoardDefect.h"

#include "engine/DisjointSets.h"

namespace {

// The symbol rooms are road whatever the player does, so a ring among them alone
// (inside one room, two contacts between two rooms, or a loop of rooms) is there
// before the first move. Read from the topology's flags and contacts, as the solver's
// ring rule reads them, over the symbol rooms alone.
bool SymbolRoomsCloseRing(const TProblemTopology& topology) {
  TDisjointSets joined(topology.RoomCount() + 1);
  for (int room = 1; room <= topology.RoomCount(); ++room) {
    if (!topology.RoomHasSymbol[room]) continue;
    if (topology.RoomSelfRing[room]) return true;
    for (int k = topology.NeighbourStart[room]; k < topology.NeighbourStart[room + 1]; ++k) {
      const int other = topology.NeighbourRooms[k];
      if (other < room || !topology.RoomHasSymbol[other]) continue;
      if (topology.NeighbourContacts[k] > 1 || !joined.Join(room, other)) return true;
    }
  }
  return false;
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
    case TBoardDefect::SymbolRing: return "記号のある部屋だけで道がループになっています";
  }
  return {};
}
