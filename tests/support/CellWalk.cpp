#include "CellWalk.h"

namespace {

// Breadth first over the colour of the first cell from it, marking the cells in seen:
// a joined set of cells is free of rings exactly when it has one side between its
// cells fewer than it has cells.
bool ComponentHoldsRing(const TProblemTopology& puzzle, const std::vector<uint8_t>& shades, int first,
                        std::vector<uint8_t>& seen) {
  const uint8_t color = shades[puzzle.CellRoom[first]];
  std::vector<int32_t> queue{first};
  seen[first] = 1;
  int sides = 0;
  for (std::size_t head = 0; head < queue.size(); ++head) {
    for (int direction = 0; direction < 4; ++direction) {
      const int next = puzzle.NeighbourOf(queue[head], direction);
      if (next < 0 || shades[puzzle.CellRoom[next]] != color) continue;
      ++sides;
      if (seen[next]) continue;
      seen[next] = 1;
      queue.push_back(next);
    }
  }
  return sides / 2 >= static_cast<int>(queue.size());
}

bool ShadesRingFree(const TProblemTopology& puzzle, const std::vector<uint8_t>& shades) {
  std::vector<uint8_t> seen(static_cast<std::size_t>(puzzle.CellCount()), 0);
  for (int cell = 0; cell < puzzle.CellCount(); ++cell) {
    if (!seen[cell] && ComponentHoldsRing(puzzle, shades, cell, seen)) return false;
  }
  return true;
}

}  // namespace

bool CellWalkFindsRing(const TProblemTopology& puzzle, const std::vector<uint8_t>& shades, int room) {
  std::vector<uint8_t> seen(static_cast<std::size_t>(puzzle.CellCount()), 0);
  return ComponentHoldsRing(puzzle, shades, puzzle.FirstCellOf(room), seen);
}

bool CellWalkAccepts(const TProblemTopology& puzzle, const std::vector<uint8_t>& shades) {
  for (int room = 1; room <= puzzle.RoomCount(); ++room) {
    if (shades[room] == ColorEmpty) return false;
    if (puzzle.RoomHasSymbol[room] && shades[room] != ColorRoad) return false;
  }
  if (!ShadesRingFree(puzzle, shades)) return false;

  // Breadth first over the road from Ｓ; in a ring-free road the parents give the one
  // path to Ｇ.
  const int cellCount = puzzle.CellCount();
  std::vector<int32_t> parent(static_cast<std::size_t>(cellCount), -2);
  std::vector<int32_t> queue;
  queue.reserve(static_cast<std::size_t>(cellCount));
  parent[puzzle.StartCell] = -1;
  queue.push_back(puzzle.StartCell);
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const int cell = queue[head];
    for (int direction = 0; direction < 4; ++direction) {
      const int next = puzzle.NeighbourOf(cell, direction);
      if (next < 0 || parent[next] != -2 || shades[puzzle.CellRoom[next]] != ColorRoad) continue;
      parent[next] = cell;
      queue.push_back(next);
    }
  }
  int roadCells = 0;
  for (int cell = 0; cell < cellCount; ++cell) roadCells += shades[puzzle.CellRoom[cell]] == ColorRoad;
  if (static_cast<int>(queue.size()) != roadCells) return false;

  std::vector<uint8_t> onPath(static_cast<std::size_t>(cellCount), 0);
  for (int cell = puzzle.GoalCell; cell >= 0; cell = parent[cell]) onPath[cell] = 1;
  for (const int circle : puzzle.CircleCells) {
    if (!onPath[circle]) return false;
  }
  for (const int triangle : puzzle.TriangleCells) {
    if (onPath[triangle]) return false;
  }
  return true;
}
