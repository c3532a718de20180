/*
 * Judges a finished painting cell by cell: ShadesRingFree rejects any cycle of side-by-side cells
 * of one colour. IsSolution then walks the road breadth first from Ｓ, requires it to reach every
 * road cell, and reads the one Ｓ-to-Ｇ path from the parent links to test ○ and △.
 */
#include "engine/PaintingVerdict.h"

#include "engine/DisjointSets.h"

namespace {

// Joins each side-by-side pair of one colour, and a pair already joined closes a ring. In a 2×2
// block of one colour, pairs 0-1, 0-2 and 1-3 join, and then 2-3 finds both cells in one set.
bool ShadesRingFree(const TProblemTopology& puzzle, const std::vector<uint8_t>& shades) {
  TDisjointSets joined(puzzle.CellCount());
  auto joinCells = [&](int a, int b) {
    return shades[puzzle.CellRoom[a]] != shades[puzzle.CellRoom[b]] || joined.Join(a, b);
  };
  for (int r = 0; r < puzzle.Rows; ++r) {
    for (int c = 0; c < puzzle.Cols; ++c) {
      const int cell = r * puzzle.Cols + c;
      if (c + 1 < puzzle.Cols && !joinCells(cell, cell + 1)) return false;
      if (r + 1 < puzzle.Rows && !joinCells(cell, cell + puzzle.Cols)) return false;
    }
  }
  return true;
}

}  // namespace

bool IsSolution(const TProblemTopology& puzzle, const std::vector<uint8_t>& shades) {
  for (int room = 1; room <= puzzle.RoomCount(); ++room) {
    if (shades[room] == ColorEmpty) return false;
    if (puzzle.RoomHasSymbol[room] && shades[room] != ColorRoad) return false;
  }
  if (!ShadesRingFree(puzzle, shades)) return false;

  // Breadth first over the road from Ｓ; in a ring-free road the parents give the one
  // path to Ｇ.
  const int cellCount = puzzle.CellCount();
  // -2 marks a cell not reached and -1 marks the root Ｓ, so the walk up the parents from Ｇ stops
  // at Ｓ.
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
  // Fewer cells reached than road cells means some road lies cut off from Ｓ.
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
