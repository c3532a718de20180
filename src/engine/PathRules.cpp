#include <algorithm>

#include "engine/Solver.h"

namespace {

bool IsPathSymbol(TMark symbol) {
  return symbol == MarkStart || symbol == MarkGoal || symbol == MarkCircle;
}

}  // namespace

// The path from Ｓ to Ｇ runs on cells that are not bush and hold no △, through every
// ○. A depth-first walk over those cells from Ｓ finds, on the way to Ｇ and to each
// ○, the cells that every such route must cross: their rooms are road.
bool TSolver::ApplyPathRoute(bool& changed) {
  if (PathRouteWalkedAt == BushChanges) return true;
  auto open = [this](int cell) {
    return Shade[Problem.CellRoom[cell]] != ColorBush && Problem.CellSymbol[cell] != MarkTriangle;
  };
  std::fill(CellOrder.begin(), CellOrder.end(), -1);
  int time = 0;
  auto enter = [&](int cell, int parent) {
    CellOrder[cell] = CellLow[cell] = time++;
    CellParent[cell] = parent;
    CellNext[cell] = 0;
    Stack.push_back(cell);
  };
  Stack.clear();
  enter(Problem.StartCell, -1);
  while (!Stack.empty()) {
    const int cell = Stack.back();
    if (CellNext[cell] < 4) {
      const int next = Problem.NeighbourOf(cell, CellNext[cell]++);
      if (next < 0 || !open(next)) continue;
      if (CellOrder[next] < 0) {
        enter(next, cell);
      } else if (next != CellParent[cell]) {
        CellLow[cell] = std::min(CellLow[cell], CellOrder[next]);
      }
      continue;
    }
    Stack.pop_back();
    if (CellParent[cell] >= 0) CellLow[CellParent[cell]] = std::min(CellLow[CellParent[cell]], CellLow[cell]);
  }

  const int startRoom = Problem.CellRoom[Problem.StartCell];
  CellStamp += 2;
  auto requireRoute = [&](int target) {
    if (CellOrder[target] < 0) return Contradict(TRule::PathRoute, Problem.CellRoom[target], startRoom);
    for (int below = target; CellMarked[below] != CellStamp; below = CellParent[below]) {
      CellMarked[below] = CellStamp;
      const int cell = CellParent[below];
      if (cell < 0 || cell == Problem.StartCell) break;
      const int room = Problem.CellRoom[cell];
      if (CellLow[below] >= CellOrder[cell] && Shade[room] == ColorEmpty) {
        AddPending(room, ColorRoad, TRule::PathRoute, Problem.CellRoom[target], startRoom);
      }
    }
    return true;
  };
  bool holds = requireRoute(Problem.GoalCell);
  for (const int circle : Problem.CircleCells) holds = holds && requireRoute(circle);
  if (!holds) {
    Pending.clear();
    return false;
  }
  if (!PaintPending(changed)) return false;
  PathRouteWalkedAt = BushChanges;
  return true;
}

// Within one road group (a tree of cells) the Ｓ, Ｇ and ○ it holds must lie on one
// path, with Ｓ and Ｇ at its ends and no △ on it; a group with both Ｓ and Ｇ must
// hold every ○. Also leaves, for every cell of the group, where a way from it would
// meet that path, for RoadWouldBreakShape. When the group breaks that, blame holds
// the rooms where: the △ or the fork on the path, or the rooms of Ｓ and Ｇ.
bool TSolver::ShapeGroup(int root, std::array<int32_t, 2>& blame) {
  CellStamp += 2;
  const uint32_t inGroup = CellStamp;
  const uint32_t reached = CellStamp + 1;
  int first = -1;
  int circles = 0;
  uint8_t ends = 0;
  int member = root;
  do {
    for (int k = Problem.RoomCellStart[member]; k < Problem.RoomCellStart[member + 1]; ++k) {
      const int cell = Problem.RoomCells[k];
      CellSeen[cell] = inGroup;
      const TMark symbol = Problem.CellSymbol[cell];
      if (IsPathSymbol(symbol) && first < 0) first = cell;
      circles += symbol == MarkCircle;
      ends |= symbol == MarkStart ? 1 : symbol == MarkGoal ? 2 : 0;
    }
    member = GroupNext[member];
  } while (member != root);
  GroupCircles[root] = circles;
  GroupEnds[root] = ends;
  if (first < 0) return true;
  if (ends == 3 && circles != static_cast<int>(Problem.CircleCells.size())) {
    blame = {Problem.CellRoom[Problem.StartCell], Problem.CellRoom[Problem.GoalCell]};
    return false;
  }

  Queue.clear();
  Queue.push_back(first);
  CellSeen[first] = reached;
  CellParent[first] = -1;
  CellDegree[first] = 0;
  for (std::size_t head = 0; head < Queue.size(); ++head) {
    const int cell = Queue[head];
    for (int direction = 0; direction < 4; ++direction) {
      const int next = Problem.NeighbourOf(cell, direction);
      if (next < 0 || CellSeen[next] != inGroup) continue;
      CellSeen[next] = reached;
      CellParent[next] = cell;
      CellDegree[next] = 0;
      Queue.push_back(next);
    }
  }
  // The union of the tree paths from each symbol to the first is the smallest subtree
  // holding them all; it must be a path.
  int pathCells = 0;
  for (const int cell : Queue) {
    if (!IsPathSymbol(Problem.CellSymbol[cell])) continue;
    for (int v = cell; CellMarked[v] != inGroup;) {
      CellMarked[v] = inGroup;
      ++pathCells;
      const int parent = CellParent[v];
      if (parent < 0) break;
      ++CellDegree[v];
      ++CellDegree[parent];
      v = parent;
    }
  }
  GroupPathCells[root] = pathCells;
  for (const int cell : Queue) {
    if (CellMarked[cell] != inGroup) continue;
    const TMark symbol = Problem.CellSymbol[cell];
    if (symbol == MarkTriangle || CellDegree[cell] > 2 ||
        ((symbol == MarkStart || symbol == MarkGoal) && CellDegree[cell] > 1)) {
      blame = {Problem.CellRoom[cell], -1};
      return false;
    }
  }

  // Outward from the path, breadth first: the way from any cell to the path is its
  // chain of parents.
  Outward.clear();
  for (const int cell : Queue) {
    if (CellMarked[cell] != inGroup) continue;
    AttachCell[cell] = cell;
    AttachBlocked[cell] = 0;
    CellSeen[cell] = inGroup;
    Outward.push_back(cell);
  }
  for (std::size_t head = 0; head < Outward.size(); ++head) {
    const int cell = Outward[head];
    for (int direction = 0; direction < 4; ++direction) {
      const int next = Problem.NeighbourOf(cell, direction);
      if (next < 0 || CellSeen[next] != reached) continue;
      CellSeen[next] = inGroup;
      AttachCell[next] = AttachCell[cell];
      AttachBlocked[next] = AttachBlocked[cell] || Problem.CellSymbol[next] == MarkTriangle;
      Outward.push_back(next);
    }
  }
  return true;
}

// Road on the room would join the road groups around it through it. Where two or more
// of them hold symbols, their paths would have to meet in one: each joins at an end of
// its path that is not Ｓ or Ｇ, with no △ on the way, and no more than two may meet.
bool TSolver::RoadWouldBreakShape(int room) {
  int symbolGroups = 0;
  int circles = 0;
  uint8_t ends = 0;
  bool badJoint = false;
  for (int k = Problem.RoomCellStart[room]; k < Problem.RoomCellStart[room + 1]; ++k) {
    const int cell = Problem.RoomCells[k];
    for (int direction = 0; direction < 4; ++direction) {
      const int next = Problem.NeighbourOf(cell, direction);
      if (next < 0 || Shade[Problem.CellRoom[next]] != ColorRoad) continue;
      const int group = FindGroup(Problem.CellRoom[next]);
      if (GroupSymbols[group] == 0) continue;
      ++symbolGroups;
      circles += GroupCircles[group];
      ends |= GroupEnds[group];
      const int joint = AttachCell[next];
      const TMark symbol = Problem.CellSymbol[joint];
      badJoint = badJoint || AttachBlocked[next] ||
                 (GroupPathCells[group] > 1 &&
                  (CellDegree[joint] > 1 || symbol == MarkStart || symbol == MarkGoal));
    }
  }
  // With symbols on one side only, that side's path stays as it is.
  if (symbolGroups < 2) return false;
  if (symbolGroups > 2 || badJoint) return true;
  return ends == 3 && circles != static_cast<int>(Problem.CircleCells.size());
}

int TSolver::SymbolsAround(int room) {
  ++SeenStamp;
  int symbols = 0;
  for (int k = Problem.NeighbourStart[room]; k < Problem.NeighbourStart[room + 1]; ++k) {
    const int neighbour = Problem.NeighbourRooms[k];
    if (Shade[neighbour] != ColorRoad) continue;
    const int group = FindGroup(neighbour);
    if (Seen[group] == SeenStamp) continue;
    Seen[group] = SeenStamp;
    symbols += GroupSymbols[group];
  }
  return symbols;
}

// Its own paintings, bush, change no road group: it stands at its fixpoint after them.
bool TSolver::ApplyPathShape(bool& changed) {
  if (PathShapeWalkedAt == Changes) return true;
  for (int room = 1; room <= Problem.RoomCount(); ++room) {
    if (Shade[room] != ColorRoad || GroupParent[room] != room || GroupSymbols[room] < 1) continue;
    std::array<int32_t, 2> blame{room, -1};
    if (!ShapeGroup(room, blame)) return Contradict(TRule::PathShape, blame[0], blame[1]);
  }
  for (int room = 1; room <= Problem.RoomCount(); ++room) {
    if (Shade[room] != ColorEmpty || SymbolsAround(room) < 2 || !RoadWouldBreakShape(room)) continue;
    int32_t roadNeighbour = -1;
    for (int k = Problem.NeighbourStart[room]; k < Problem.NeighbourStart[room + 1]; ++k) {
      if (Shade[Problem.NeighbourRooms[k]] == ColorRoad) roadNeighbour = Problem.NeighbourRooms[k];
    }
    AddPending(room, ColorBush, TRule::PathShape, roadNeighbour, -1);
  }
  if (!PaintPending(changed)) return false;
  PathShapeWalkedAt = Changes;
  return true;
}
