/*
 * Judges a fully painted board in the order of the verdicts. It checks that every room is painted,
 * that symbol rooms are road and that Ｓ is on road, then runs the ring and connection tests on the
 * colour groups, and checks the path last. Each Judge rebuilds the groups and reuses the path
 * buffers, so one judge serves many paintings; IsSolution makes one for a single verdict.
 */
#include "rules/PaintingVerdict.h"

TPaintingVerdict TPaintingJudge::Judge(const TProblemTopology& topology, std::span<const uint8_t> painting,
                                       int startCell) {
  // Cleared first, so Path is empty after any verdict that stops before the path search.
  PathCells.clear();
  for (int room = 1; room <= topology.RoomCount(); ++room) {
    if (painting[room] == ColorEmpty) return TPaintingVerdict::Unfinished;
  }
  for (int room = 1; room <= topology.RoomCount(); ++room) {
    if (topology.RoomHasSymbol[room] && painting[room] != ColorRoad) return TPaintingVerdict::SymbolOffRoad;
  }
  // A negative startCell means there is no Ｓ, and CellRoom is never read with it.
  if (startCell < 0 || painting[topology.CellRoom[startCell]] != ColorRoad) return TPaintingVerdict::NoStart;
  const int startRoom = topology.CellRoom[startCell];
  Groups.Build(topology, painting);
  // The path search could go round a ring for ever, so it is looked for first.
  if (Groups.HoldsRing(startRoom)) return TPaintingVerdict::StartRing;
  const int road = Groups.GroupOf(startRoom);
  for (int room = 1; room <= topology.RoomCount(); ++room) {
    // Any road room whose group is not Ｓ's.
    if (painting[room] == ColorRoad && Groups.GroupOf(room) != road) return TPaintingVerdict::Disconnected;
  }
  // Every ring left is bush: the road, all joined to Ｓ, holds none.
  if (Groups.AnyRing()) return TPaintingVerdict::BushRing;
  if (!FindPath(topology, painting, startCell)) return TPaintingVerdict::WrongPath;
  std::size_t circles = 0;
  for (const int cell : PathCells) {
    const TMark symbol = topology.CellSymbol[cell];
    // A △ anywhere on the path fails it at once.
    if (symbol == MarkTriangle) return TPaintingVerdict::WrongPath;
    circles += symbol == MarkCircle;
  }
  // The path is simple on the ring-free road, so it holds each cell at most once; matching the
  // puzzle's ○ count therefore means every ○ is on it.
  return circles == topology.CircleCells.size() ? TPaintingVerdict::Solved : TPaintingVerdict::WrongPath;
}

bool TPaintingJudge::FindPath(const TProblemTopology& topology, std::span<const uint8_t> painting, int startCell) {
  // A stack of cells from Ｓ, each with the next direction to try; a cell is popped once all four
  // directions are tried.
  PathCells.assign(1, startCell);
  PathDirections.assign(1, 0);
  while (!PathCells.empty()) {
    const std::size_t top = PathCells.size() - 1;
    const uint8_t direction = PathDirections[top];
    if (direction == 4) {
      PathCells.pop_back();
      PathDirections.pop_back();
      continue;
    }
    ++PathDirections[top];
    const int next = topology.NeighbourOf(PathCells[top], direction);
    if (next < 0 || painting[topology.CellRoom[next]] != ColorRoad) continue;
    // Stepping straight back to the previous cell is the only move blocked; the road of Ｓ has no
    // ring, so no other step can reach a cell already on the path.
    if (top > 0 && next == PathCells[top - 1]) continue;
    PathCells.push_back(next);
    PathDirections.push_back(0);
    // The first Ｇ reached ends the search, with the stack holding the path from Ｓ to it.
    if (topology.CellSymbol[next] == MarkGoal) return true;
  }
  return false;
}

bool IsSolution(const TProblemTopology& puzzle, const TRoomPainting& painting) {
  TPaintingJudge judge;
  // The problem's own StartCell is the Ｓ the path starts from.
  return judge.Judge(puzzle, painting, puzzle.StartCell) == TPaintingVerdict::Solved;
}
