#include "engine/Layout.h"

#include <algorithm>
#include <numeric>

#include "engine/DisjointSets.h"

namespace {

int Neighbours(const TLayout& layout, int cell, int (&out)[4]) {
  const int r = cell / layout.Cols;
  const int c = cell % layout.Cols;
  int count = 0;
  if (r > 0) out[count++] = cell - layout.Cols;
  if (c > 0) out[count++] = cell - 1;
  if (c + 1 < layout.Cols) out[count++] = cell + 1;
  if (r + 1 < layout.Rows) out[count++] = cell + layout.Cols;
  return count;
}

// A maze: the cells at even row and column are the road's crossings, joined by a
// random tree ("growing tree": mostly from the newest crossing, for long corridors,
// now and then from a random one, for branches). Road dead ends are then walled in by
// bush that is joined round them, and every wall cell between two crossings joins
// road that is already joined: both colours are held by the ring rule.
void GrowRoad(TRandom& random, TLayout& layout) {
  constexpr int NewestPercent = 70;
  const int nodeRows = (layout.Rows + 1) / 2;
  const int nodeCols = (layout.Cols + 1) / 2;
  std::vector<uint8_t> joined(static_cast<std::size_t>(nodeRows * nodeCols), 0);
  std::vector<int32_t> active;
  const int first = random.Below(nodeRows * nodeCols);
  joined[first] = 1;
  layout.Road[(first / nodeCols) * 2 * layout.Cols + (first % nodeCols) * 2] = 1;
  active.push_back(first);
  while (!active.empty()) {
    const int pick = random.Chance(NewestPercent) ? static_cast<int>(active.size()) - 1
                                                  : random.Below(static_cast<int>(active.size()));
    const int node = active[pick];
    const int r = node / nodeCols;
    const int c = node % nodeCols;
    int options[4];
    int count = 0;
    if (r > 0 && !joined[node - nodeCols]) options[count++] = node - nodeCols;
    if (c > 0 && !joined[node - 1]) options[count++] = node - 1;
    if (c + 1 < nodeCols && !joined[node + 1]) options[count++] = node + 1;
    if (r + 1 < nodeRows && !joined[node + nodeCols]) options[count++] = node + nodeCols;
    if (count == 0) {
      active.erase(active.begin() + pick);
      continue;
    }
    const int next = options[random.Below(count)];
    joined[next] = 1;
    const int nr = next / nodeCols;
    const int nc = next % nodeCols;
    layout.Road[(r + nr) * layout.Cols + (c + nc)] = 1;  // the wall cell between
    layout.Road[2 * nr * layout.Cols + 2 * nc] = 1;
    active.push_back(next);
  }
}

// A ring of bush closes where a bush cell meets bush it is already joined to; a cell of
// that ring turns road when it touches the road exactly once (the road stays a tree).
// False when a ring is left that no such turn can open.
bool OpenBushRings(TLayout& layout) {
  const int cellCount = layout.Rows * layout.Cols;
  TDisjointSets bush(cellCount);
  auto roadNeighbours = [&layout](int cell) {
    int around[4];
    const int n = Neighbours(layout, cell, around);
    int count = 0;
    for (int k = 0; k < n; ++k) count += layout.Road[around[k]];
    return count;
  };
  constexpr int MaxRepairs = 256;
  std::vector<int32_t> from(static_cast<std::size_t>(cellCount));
  std::vector<int32_t> queue;
  for (int repair = 0; repair <= MaxRepairs; ++repair) {
    bush.Reset();
    int ringA = -1;
    int ringB = -1;
    for (int cell = 0; cell < cellCount && ringA < 0; ++cell) {
      if (layout.Road[cell]) continue;
      const int c = cell % layout.Cols;
      const int later[2] = {c + 1 < layout.Cols ? cell + 1 : -1, cell + layout.Cols < cellCount ? cell + layout.Cols : -1};
      for (const int next : later) {
        if (next < 0 || layout.Road[next] || bush.Join(cell, next)) continue;
        ringA = cell;
        ringB = next;
        break;
      }
    }
    if (ringA < 0) return true;
    // The ring is the way from one cell to the other through bush, other than their
    // own contact.
    std::fill(from.begin(), from.end(), -2);
    queue.assign(1, ringA);
    from[ringA] = -1;
    for (std::size_t head = 0; head < queue.size() && from[ringB] == -2; ++head) {
      int around[4];
      const int n = Neighbours(layout, queue[head], around);
      for (int k = 0; k < n; ++k) {
        const int next = around[k];
        if (layout.Road[next] || from[next] != -2 || (queue[head] == ringA && next == ringB)) continue;
        from[next] = queue[head];
        queue.push_back(next);
      }
    }
    int opened = -1;
    for (int cell = ringB; cell >= 0 && opened < 0; cell = from[cell]) {
      if (roadNeighbours(cell) == 1) opened = cell;
    }
    if (opened < 0) return false;
    layout.Road[opened] = 1;
  }
  return false;
}

// Rooms of one colour each, grown from cells in random order to a random size: mostly
// two or three cells, now and then one or four.
void CutRooms(TRandom& random, TLayout& layout) {
  const int cellCount = layout.Rows * layout.Cols;
  std::vector<int32_t> order(static_cast<std::size_t>(cellCount));
  std::iota(order.begin(), order.end(), 0);
  for (int k = cellCount - 1; k > 0; --k) std::swap(order[k], order[random.Below(k + 1)]);
  layout.CellRoom.assign(static_cast<std::size_t>(cellCount), -1);
  std::vector<int32_t> members;
  int rooms = 0;
  for (const int seed : order) {
    if (layout.CellRoom[seed] >= 0) continue;
    const int roll = random.Below(100);
    const int size = roll < 8 ? 1 : roll < 55 ? 2 : roll < 95 ? 3 : 4;
    members.assign(1, seed);
    layout.CellRoom[seed] = rooms;
    while (static_cast<int>(members.size()) < size) {
      int options[16];
      int count = 0;
      for (const int member : members) {
        int around[4];
        const int n = Neighbours(layout, member, around);
        for (int k = 0; k < n; ++k) {
          const int next = around[k];
          if (layout.CellRoom[next] < 0 && layout.Road[next] == layout.Road[seed]) options[count++] = next;
        }
      }
      if (count == 0) break;
      const int next = options[random.Below(count)];
      layout.CellRoom[next] = rooms;
      members.push_back(next);
    }
    ++rooms;
  }
}

// Joins rooms that nothing could ever force into their planned colour: a road room at
// the end of the road whose bush neighbours would not close a ring if it were bush,
// and a bush room that touches the road only once. Each goes into a neighbour of its
// colour while the joined room stays small.
void SettleRooms(TLayout& layout) {
  const int cellCount = layout.Rows * layout.Cols;
  TDisjointSets bushGroups(cellCount);
  for (int cell = 0; cell < cellCount; ++cell) {
    int around[4];
    const int n = Neighbours(layout, cell, around);
    for (int k = 0; k < n; ++k) {
      if (!layout.Road[cell] && !layout.Road[around[k]]) bushGroups.Join(cell, around[k]);
    }
  }
  std::vector<int32_t> size(static_cast<std::size_t>(cellCount), 0);
  for (const int32_t room : layout.CellRoom) ++size[room];
  std::vector<std::vector<int32_t>> cells(static_cast<std::size_t>(cellCount));
  for (int cell = 0; cell < cellCount; ++cell) cells[layout.CellRoom[cell]].push_back(cell);

  constexpr int MaxPasses = 4;
  constexpr int MaxSettledRoom = 4;
  std::vector<int32_t> seenGroups;
  for (int pass = 0; pass < MaxPasses; ++pass) {
    bool changed = false;
    for (int room = 0; room < cellCount; ++room) {
      if (cells[room].empty()) continue;
      const bool road = layout.Road[cells[room][0]] != 0;
      int roadContacts = 0;
      int roadNeighbour = -1;
      int bushNeighbour = -1;
      bool bushWouldRing = false;
      seenGroups.clear();
      for (const int cell : cells[room]) {
        int around[4];
        const int n = Neighbours(layout, cell, around);
        for (int k = 0; k < n; ++k) {
          const int next = around[k];
          if (layout.CellRoom[next] == room) continue;
          if (layout.Road[next]) {
            ++roadContacts;
            roadNeighbour = layout.CellRoom[next];
            continue;
          }
          if (size[layout.CellRoom[next]] + size[room] <= MaxSettledRoom) bushNeighbour = layout.CellRoom[next];
          const int group = bushGroups.Find(next);
          if (std::find(seenGroups.begin(), seenGroups.end(), group) != seenGroups.end()) bushWouldRing = true;
          seenGroups.push_back(group);
        }
      }
      int into = -1;
      if (road && roadContacts == 1 && !bushWouldRing && size[roadNeighbour] + size[room] <= MaxSettledRoom) {
        into = roadNeighbour;
      } else if (!road && roadContacts == 1) {
        into = bushNeighbour;
      }
      if (into < 0) continue;
      for (const int cell : cells[room]) {
        layout.CellRoom[cell] = into;
        cells[into].push_back(cell);
      }
      size[into] += size[room];
      size[room] = 0;
      cells[room].clear();
      changed = true;
    }
    if (!changed) break;
  }
}

// Ｓ on a random road cell, Ｇ among the road cells farthest from it along the road.
bool PlaceEnds(TRandom& random, TLayout& layout) {
  const int cellCount = layout.Rows * layout.Cols;
  std::vector<int32_t> roadCells;
  for (int cell = 0; cell < cellCount; ++cell) {
    if (layout.Road[cell]) roadCells.push_back(cell);
  }
  if (roadCells.size() < 2) return false;
  const int start = roadCells[random.Below(static_cast<int>(roadCells.size()))];
  std::vector<int32_t> distance(static_cast<std::size_t>(cellCount), -1);
  std::vector<int32_t> parent(static_cast<std::size_t>(cellCount), -1);
  std::vector<int32_t> queue{start};
  distance[start] = 0;
  for (std::size_t head = 0; head < queue.size(); ++head) {
    int around[4];
    const int n = Neighbours(layout, queue[head], around);
    for (int k = 0; k < n; ++k) {
      const int next = around[k];
      if (!layout.Road[next] || distance[next] >= 0) continue;
      distance[next] = distance[queue[head]] + 1;
      parent[next] = queue[head];
      queue.push_back(next);
    }
  }
  const int farthest = distance[queue.back()];
  std::vector<int32_t> far;
  for (const int cell : queue) {
    if (distance[cell] * 5 >= farthest * 4) far.push_back(cell);
  }
  const int goal = far[random.Below(static_cast<int>(far.size()))];
  if (layout.CellRoom[goal] == layout.CellRoom[start]) return false;
  layout.CellSymbol.assign(static_cast<std::size_t>(cellCount), TSymbol::None);
  layout.CellSymbol[start] = TSymbol::Start;
  layout.CellSymbol[goal] = TSymbol::Goal;
  layout.OnPath.assign(static_cast<std::size_t>(cellCount), 0);
  for (int cell = goal; cell >= 0; cell = parent[cell]) layout.OnPath[cell] = 1;
  return true;
}

}  // namespace

bool DrawLayout(TRandom& random, int rows, int cols, TLayout& layout) {
  layout.Rows = rows;
  layout.Cols = cols;
  layout.Road.assign(static_cast<std::size_t>(rows * cols), 0);
  if (rows * cols < 2) return false;
  GrowRoad(random, layout);
  if (!OpenBushRings(layout)) return false;
  CutRooms(random, layout);
  SettleRooms(layout);
  return PlaceEnds(random, layout);
}

TPuzzle PuzzleOf(const TLayout& layout) {
  TPuzzle puzzle;
  puzzle.Rows = layout.Rows;
  puzzle.Cols = layout.Cols;
  const int cellCount = layout.Rows * layout.Cols;
  std::vector<int32_t> number(static_cast<std::size_t>(cellCount), -1);
  int rooms = 0;
  puzzle.CellRoom.resize(static_cast<std::size_t>(cellCount));
  for (int cell = 0; cell < cellCount; ++cell) {
    int32_t& room = number[layout.CellRoom[cell]];
    if (room < 0) room = rooms++;
    puzzle.CellRoom[cell] = room;
  }
  puzzle.CellSymbol = layout.CellSymbol;
  CompletePuzzle(puzzle);
  return puzzle;
}

std::vector<uint8_t> PlannedShades(const TLayout& layout, const TPuzzle& puzzle) {
  std::vector<uint8_t> shades(static_cast<std::size_t>(puzzle.RoomCount()), ShadeBush);
  for (int cell = 0; cell < puzzle.CellCount(); ++cell) {
    if (layout.Road[cell]) shades[puzzle.CellRoom[cell]] = ShadeRoad;
  }
  return shades;
}
