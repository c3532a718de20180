#include <algorithm>
#include <array>

#include "engine/Solver.h"

namespace {

bool IsPathSymbol(TMark symbol) {
  return symbol == MarkStart || symbol == MarkGoal || symbol == MarkCircle;
}

}  // namespace

// The path from Ｓ to Ｇ leaves the road group of Ｓ past its last symbol (see the
// continuation rule) and runs on cells that are not bush and hold no △, through every
// ○ outside the groups of Ｓ and Ｇ, into the group of Ｇ past its last symbol. On the
// way it touches neither group again, which would close a ring. A depth-first walk
// from the ways out of the group of Ｓ (one node beyond them) finds the cells that
// every such route to the ways into the group of Ｇ (one node beyond those), and to
// each ○, must cross: their rooms are road.
bool TSolver::ApplyPathRoute(bool& changed) {
  if (PathRouteWalkedAt == RouteChanges) return true;
  const int startRoom = Problem.CellRoom[Problem.StartCell];
  const int goalRoom = Problem.CellRoom[Problem.GoalCell];
  const int startGroup = FindGroup(startRoom);
  const int goalGroup = FindGroup(goalRoom);
  // Joined, the path is the group's own, and the path shape holds it.
  if (startGroup == goalGroup) {
    PathRouteWalkedAt = RouteChanges;
    return true;
  }
  if (!MarkRouteEnds()) return false;
  const int source = Problem.CellCount();
  const int sink = source + 1;
  auto open = [this](int cell) {
    return Shade[Problem.CellRoom[cell]] != ColorBush && Problem.CellSymbol[cell] != MarkTriangle &&
           (RouteClosed[cell] != RouteStamp || RouteRole[cell] != 0);
  };
  auto degree = [&](int node) {
    return node < source ? 6 : static_cast<int>(RouteEnds[node - source].size());
  };
  auto neighbour = [&](int node, int k) {
    if (node >= source) return RouteEnds[node - source][k];
    if (k < 4) {
      const int next = Problem.NeighbourOf(node, k);
      return next >= 0 && open(next) ? next : -1;
    }
    const uint8_t role = RouteClosed[node] == RouteStamp ? RouteRole[node] : 0;
    return (role >> (k - 4) & 1) != 0 ? source + k - 4 : -1;
  };
  std::fill(CellOrder.begin(), CellOrder.end(), -1);
  int time = 0;
  auto enter = [&](int node, int parent) {
    CellOrder[node] = CellLow[node] = time++;
    CellParent[node] = parent;
    CellNext[node] = 0;
    Stack.push_back(node);
  };
  Stack.clear();
  enter(source, -1);
  while (!Stack.empty()) {
    const int node = Stack.back();
    if (CellNext[node] < degree(node)) {
      const int next = neighbour(node, CellNext[node]++);
      if (next < 0) continue;
      if (CellOrder[next] < 0) {
        enter(next, node);
      } else if (next != CellParent[node]) {
        CellLow[node] = std::min(CellLow[node], CellOrder[next]);
      }
      continue;
    }
    Stack.pop_back();
    if (CellParent[node] >= 0) CellLow[CellParent[node]] = std::min(CellLow[CellParent[node]], CellLow[node]);
  }

  CellStamp += 2;
  auto requireRoute = [&](int target, int targetRoom) {
    if (CellOrder[target] < 0) return Contradict(TRule::PathRoute, targetRoom, startRoom);
    for (int below = target; CellMarked[below] != CellStamp; below = CellParent[below]) {
      CellMarked[below] = CellStamp;
      const int cell = CellParent[below];
      if (cell == source) break;
      if (cell == sink) continue;
      const int room = Problem.CellRoom[cell];
      if (CellLow[below] >= CellOrder[cell] && Shade[room] == ColorEmpty) {
        AddPending(room, ColorRoad, TRule::PathRoute, targetRoom, startRoom);
      }
    }
    return true;
  };
  bool holds = requireRoute(sink, goalRoom);
  for (const int circle : Problem.CircleCells) {
    const int group = FindGroup(Problem.CellRoom[circle]);
    if (group != startGroup && group != goalGroup) holds = holds && requireRoute(circle, Problem.CellRoom[circle]);
  }
  if (!holds) {
    Pending.clear();
    return false;
  }
  PathRouteWalkedAt = RouteChanges;
  return PaintPending(changed);
}

bool TSolver::MarkRouteEnds() {
  ++RouteStamp;
  auto close = [this](int cell) {
    if (RouteClosed[cell] == RouteStamp) return;
    RouteClosed[cell] = RouteStamp;
    RouteRole[cell] = 0;
  };
  for (int role = 0; role < 2; ++role) {
    RouteEnds[role].clear();
    const int symbolCell = role == 0 ? Problem.StartCell : Problem.GoalCell;
    const int root = FindGroup(Problem.CellRoom[symbolCell]);
    std::array<int32_t, 2> blame{root, -1};
    if (!ShapeGroup(root, blame)) return Contradict(TRule::PathShape, blame[0], blame[1]);
    int lastSymbol = symbolCell;
    for (const int cell : Queue) {
      if (CellMarked[cell] == CellStamp && CellDegree[cell] <= 1 && cell != symbolCell) lastSymbol = cell;
      close(cell);
      for (int direction = 0; direction < 4; ++direction) {
        const int next = Problem.NeighbourOf(cell, direction);
        if (next >= 0) close(next);
      }
    }
    CollectWaysOut();
    const auto bit = static_cast<uint8_t>(1 << role);
    for (const TWayOut& way : WaysOut) {
      if (way.End != lastSymbol || (RouteRole[way.Cell] & bit) != 0) continue;
      RouteRole[way.Cell] |= bit;
      RouteEnds[role].push_back(way.Cell);
    }
  }
  return true;
}

// Within one road group (a tree of cells) the Ｓ, Ｇ and ○ it holds must lie on one
// path, with Ｓ and Ｇ at its ends and no △ on it; a group with both Ｓ and Ｇ must
// hold every ○. Also leaves, for every cell of the group, where a way from it would
// meet that path and from which side, for RoadWouldBreakShape and the continuation
// rule; Queue then holds the group's cells, and CellMarked marks the path's with the
// stamp CellStamp. When the group breaks that, blame holds the rooms where: the △ or
// the fork on the path, or the rooms of Ｓ and Ｇ.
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
      AttachSide[next] = AttachCell[cell] == cell ? static_cast<uint8_t>(direction) : AttachSide[cell];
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
