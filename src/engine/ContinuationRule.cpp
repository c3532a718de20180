#include <array>

#include "engine/Solver.h"

namespace {

// Where the path can leave a road group past one end of its symbols' stretch: per
// side of the end, the first undecided room found and whether there are others.
// Sides count apart only for a lone ○, which the path enters and leaves on two of
// them; any other end is left once, so all its ways count as side 0.
struct TEndWays {
  int Cell = -1;
  bool LoneCircle = false;
  std::array<int32_t, 4> Room{-1, -1, -1, -1};
  std::array<bool, 4> SeveralRooms{};

  void Add(int side, int32_t room) {
    if (Room[side] < 0) {
      Room[side] = room;
    } else if (Room[side] != room) {
      SeveralRooms[side] = true;
    }
  }
};

}  // namespace

void TSolver::CollectWaysOut() {
  WaysOut.clear();
  for (const int cell : Queue) {
    if (AttachBlocked[cell]) continue;
    const int end = AttachCell[cell];
    for (int direction = 0; direction < 4; ++direction) {
      const int next = Problem.NeighbourOf(cell, direction);
      if (next < 0 || Problem.CellSymbol[next] == MarkTriangle || Shade[Problem.CellRoom[next]] != ColorEmpty) continue;
      const auto side = static_cast<uint8_t>(cell == end ? direction : AttachSide[cell]);
      WaysOut.push_back(TWayOut{end, next, side});
    }
  }
}

// A road group holds part of the road tree, and the path from Ｓ to Ｇ crosses it in
// one stretch holding the group's symbols in a row (ShapeGroup). At an end of that
// stretch that is not Ｓ or Ｇ the path carries on outward, from the end's symbol or
// from road hanging beyond it with no △ on the way, into an undecided cell beside
// that road that is no △. A group without Ｇ whose only symbol is Ｓ is left that way
// from anywhere (likewise Ｇ); a lone ○ is crossed, so on two of its sides. An end
// with no way out (a lone ○ with fewer than two sides) contradicts; an end whose ways
// out all lie in one room (one of a lone ○'s only two sides) makes that room road.
bool TSolver::ApplyContinuation(bool& changed) {
  if (ContinuationWalkedAt == Changes) return true;
  const int pathGroup = FindGroup(Problem.CellRoom[Problem.StartCell]);
  const bool pathJoined = pathGroup == FindGroup(Problem.CellRoom[Problem.GoalCell]);
  for (int root = 1; root <= Problem.RoomCount(); ++root) {
    if (Shade[root] != ColorRoad || GroupParent[root] != root || GroupSymbols[root] < 1) continue;
    if (pathJoined && root == pathGroup) continue;
    std::array<int32_t, 2> blame{root, -1};
    if (!ShapeGroup(root, blame)) return Contradict(TRule::PathShape, blame[0], blame[1]);
    const uint32_t onPath = CellStamp;

    std::array<TEndWays, 2> ends;
    int endCount = 0;
    for (const int cell : Queue) {
      if (CellMarked[cell] != onPath || CellDegree[cell] > 1) continue;
      const TMark symbol = Problem.CellSymbol[cell];
      const bool single = GroupPathCells[root] == 1;
      if (symbol != MarkCircle && !single) continue;
      ends[endCount].Cell = cell;
      ends[endCount].LoneCircle = single && symbol == MarkCircle;
      ++endCount;
    }
    CollectWaysOut();
    for (const TWayOut& way : WaysOut) {
      TEndWays* end = ends[0].Cell == way.End ? &ends[0] : ends[1].Cell == way.End ? &ends[1] : nullptr;
      if (end != nullptr) end->Add(end->LoneCircle ? way.Side : 0, Problem.CellRoom[way.Cell]);
    }

    for (int k = 0; k < endCount; ++k) {
      const TEndWays& end = ends[k];
      const int32_t endRoom = Problem.CellRoom[end.Cell];
      int sides = 0;
      for (const int32_t room : end.Room) sides += room >= 0;
      if (sides < (end.LoneCircle ? 2 : 1)) {
        Pending.clear();
        return Contradict(TRule::Continuation, endRoom, -1);
      }
      if (sides > (end.LoneCircle ? 2 : 1)) continue;
      for (int side = 0; side < 4; ++side) {
        if (end.Room[side] >= 0 && !end.SeveralRooms[side]) {
          AddPending(end.Room[side], ColorRoad, TRule::Continuation, endRoom, -1);
        }
      }
    }
  }
  ContinuationWalkedAt = Changes;
  return PaintPending(changed);
}
