#include "engine/Layout.h"

#include <numeric>

namespace {

constexpr int SkipPercent = 12;  // frontier cells left bush, so the road is not a packed maze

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

// Grows the road from one cell, only ever onto a cell with exactly one road neighbour,
// so it stays a tree.
void GrowRoad(TRandom& random, TLayout& layout) {
  const int cellCount = layout.Rows * layout.Cols;
  std::vector<int32_t> roadNeighbours(static_cast<std::size_t>(cellCount), 0);
  std::vector<int32_t> frontier;
  auto addRoad = [&](int cell) {
    layout.Road[cell] = 1;
    int around[4];
    const int n = Neighbours(layout, cell, around);
    for (int k = 0; k < n; ++k) {
      if (++roadNeighbours[around[k]] == 1 && !layout.Road[around[k]]) frontier.push_back(around[k]);
    }
  };
  addRoad(random.Below(cellCount));
  while (!frontier.empty()) {
    const int pick = random.Below(static_cast<int>(frontier.size()));
    const int cell = frontier[pick];
    frontier[pick] = frontier.back();
    frontier.pop_back();
    if (layout.Road[cell] || roadNeighbours[cell] != 1 || random.Chance(SkipPercent)) continue;
    addRoad(cell);
  }
}

bool BushRingFree(const TLayout& layout) {
  const int cellCount = layout.Rows * layout.Cols;
  std::vector<int32_t> parent(static_cast<std::size_t>(cellCount));
  std::iota(parent.begin(), parent.end(), 0);
  auto root = [&parent](int x) {
    while (parent[x] != x) x = parent[x] = parent[parent[x]];
    return x;
  };
  for (int cell = 0; cell < cellCount; ++cell) {
    if (layout.Road[cell]) continue;
    const int c = cell % layout.Cols;
    const int later[2] = {c + 1 < layout.Cols ? cell + 1 : -1, cell + layout.Cols < cellCount ? cell + layout.Cols : -1};
    for (const int next : later) {
      if (next < 0 || layout.Road[next]) continue;
      const int a = root(cell);
      const int b = root(next);
      if (a == b) return false;
      parent[a] = b;
    }
  }
  return true;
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
  if (!BushRingFree(layout)) return false;
  CutRooms(random, layout);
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
