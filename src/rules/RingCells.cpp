#include "rules/RingCells.h"

#include <algorithm>

// Breadth first over the colour from the room, keeping each cell's parent. The first
// side-by-side pair that is not parent and child closes a ring: the two cells' paths
// up the tree meet at their nearest common ancestor, and the two paths with the
// pair's own side make the ring.
std::vector<int32_t> FindRingCells(const TProblemTopology& topology, const TRoomPainting& painting, int room,
                                   uint8_t color) {
  auto colored = [&](int cell) {
    const int32_t at = topology.CellRoom[cell];
    return at == room || painting[at] == color;
  };
  constexpr int32_t Unseen = -2;
  std::vector<int32_t> parent(static_cast<std::size_t>(topology.CellCount()), Unseen);
  std::vector<int32_t> queue;
  queue.reserve(parent.size());
  const int root = topology.FirstCellOf(room);
  parent[root] = -1;
  queue.push_back(root);
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const int here = queue[head];
    for (int direction = 0; direction < 4; ++direction) {
      const int next = topology.NeighbourOf(here, direction);
      if (next < 0 || !colored(next)) continue;
      if (parent[next] == Unseen) {
        parent[next] = here;
        queue.push_back(next);
        continue;
      }
      if (next == parent[here]) continue;
      std::vector<int32_t> upFromHere;
      for (int k = here; k != -1; k = parent[k]) upFromHere.push_back(k);
      std::vector<int32_t> upFromNext;
      int meet = next;
      while (std::find(upFromHere.begin(), upFromHere.end(), meet) == upFromHere.end()) {
        upFromNext.push_back(meet);
        meet = parent[meet];
      }
      std::vector<int32_t> ring;
      for (const int k : upFromHere) {
        ring.push_back(k);
        if (k == meet) break;
      }
      ring.insert(ring.end(), upFromNext.rbegin(), upFromNext.rend());
      return ring;
    }
  }
  return {};
}
