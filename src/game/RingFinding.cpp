#include "game/RingFinding.h"

#include <algorithm>

#include "game/Directions.h"

// Breadth first over the room's colour from the room, keeping each cell's parent. The
// first side-by-side pair that is not parent and child closes a ring: the two cells'
// paths up the tree meet at their nearest common ancestor, and the two paths with
// the pair's own side make the ring.
std::vector<TCellPos> FindRing(const TBoard& board, uint16_t room) {
  const TRoomRec& start = board.Rooms[room];
  const uint8_t color = start.Color;
  const int width = board.ColCount + 2;
  auto index = [width](int row, int col) { return row * width + col; };
  auto cellAt = [width](int k) { return TCellPos{static_cast<uint8_t>(k / width), static_cast<uint8_t>(k % width)}; };
  constexpr int Unseen = -2;
  std::vector<int> parent(static_cast<std::size_t>(width * (board.RowCount + 2)), Unseen);
  std::vector<int> queue;
  queue.reserve(parent.size());

  const int root = index(start.FirstRow, start.FirstCol);
  parent[root] = -1;
  queue.push_back(root);
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const int here = queue[head];
    const TCellPos cell = cellAt(here);
    for (int d = 1; d <= 4; ++d) {
      const int row = cell.Row + DirectionSteps[d].Rows;
      const int col = cell.Col + DirectionSteps[d].Cols;
      if (board.Rooms[board.Cell(row, col).Room].Color != color) continue;
      const int next = index(row, col);
      if (parent[next] == Unseen) {
        parent[next] = here;
        queue.push_back(next);
        continue;
      }
      if (next == parent[here]) continue;
      // here and next close the ring.
      std::vector<int> upFromHere;
      for (int k = here; k != -1; k = parent[k]) upFromHere.push_back(k);
      std::vector<int> upFromNext;
      int meet = next;
      while (std::find(upFromHere.begin(), upFromHere.end(), meet) == upFromHere.end()) {
        upFromNext.push_back(meet);
        meet = parent[meet];
      }
      std::vector<TCellPos> ring;
      for (int k : upFromHere) {
        ring.push_back(cellAt(k));
        if (k == meet) break;
      }
      for (auto k = upFromNext.rbegin(); k != upFromNext.rend(); ++k) ring.push_back(cellAt(*k));
      return ring;
    }
  }
  return {};
}
