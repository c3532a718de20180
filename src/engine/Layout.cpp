#include "engine/Layout.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "rules/DisjointSets.h"
#include "rules/PaintingVerdict.h"
#include "engine/LayoutFigures.h"

namespace {

// How often Ｓ and Ｇ go on the border when it has a road cell for them.
constexpr int BorderEndPercent = 75;
constexpr int EndTries = 8;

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

// Room sizes as a setter draws them: pairs and threes most, a fair share of longer
// rooms up to eight cells, few single cells. Chances in percent, for sizes 1 to 8.
constexpr int SizeChances[MaxRoomCells] = {8, 24, 27, 18, 10, 6, 4, 3};
// How often a growing room goes on straight from its newest cell rather than bending
// off any of its cells: long runs, with L and T shapes now and then.
constexpr int StraightPercent = 65;
// How often a cell left alone joins a neighbouring room of its colour.
constexpr int JoinSinglePercent = 70;

int DrawRoomSize(TRandom& random) {
  int roll = random.Below(100);
  for (int size = 1; size <= MaxRoomCells; ++size) {
    roll -= SizeChances[size - 1];
    if (roll < 0) return size;
  }
  return 1;
}

// The next cell in the same direction from `from`, seen from `before`; -1 off the board.
int Ahead(const TLayout& layout, int before, int from) {
  const int step = from - before;
  const int next = from + step;
  if (next < 0 || next >= layout.Rows * layout.Cols) return -1;
  if ((step == 1 || step == -1) && next / layout.Cols != from / layout.Cols) return -1;
  return next;
}

// Rooms of one colour each, grown from cells in random order to a drawn size,
// straight ahead mostly, bending now and then; cells left alone mostly join a room
// beside them.
void CutRooms(TRandom& random, TLayout& layout) {
  const int cellCount = layout.Rows * layout.Cols;
  std::vector<int32_t> order(static_cast<std::size_t>(cellCount));
  std::iota(order.begin(), order.end(), 0);
  for (int k = cellCount - 1; k > 0; --k) std::swap(order[k], order[random.Below(k + 1)]);
  layout.CellRoom.assign(static_cast<std::size_t>(cellCount), -1);
  std::vector<int32_t> size;
  std::vector<int32_t> members;
  auto free = [&layout](int cell, int like) {
    return cell >= 0 && layout.CellRoom[cell] < 0 && layout.Road[cell] == layout.Road[like];
  };
  for (const int seed : order) {
    if (layout.CellRoom[seed] >= 0) continue;
    const int room = static_cast<int>(size.size());
    const int wanted = DrawRoomSize(random);
    members.assign(1, seed);
    layout.CellRoom[seed] = room;
    int previous = -1;
    while (static_cast<int>(members.size()) < wanted) {
      const int newest = members.back();
      const int straight = previous >= 0 ? Ahead(layout, previous, newest) : -1;
      int next = -1;
      if (free(straight, seed) && random.Chance(StraightPercent)) {
        next = straight;
      } else {
        int options[4 * MaxRoomCells];
        int count = 0;
        for (const int member : members) {
          int around[4];
          const int n = Neighbours(layout, member, around);
          for (int k = 0; k < n; ++k)
            if (free(around[k], seed)) options[count++] = around[k];
        }
        if (count == 0) break;
        next = options[random.Below(count)];
      }
      // The direction of a straight run is taken from the cell it grew out of.
      int around[4];
      const int n = Neighbours(layout, next, around);
      previous = -1;
      for (int k = 0; k < n && previous < 0; ++k)
        if (layout.CellRoom[around[k]] == room) previous = around[k];
      layout.CellRoom[next] = room;
      members.push_back(next);
    }
    size.push_back(static_cast<int32_t>(members.size()));
  }
  for (int cell = 0; cell < cellCount; ++cell) {
    if (size[layout.CellRoom[cell]] != 1 || !random.Chance(JoinSinglePercent)) continue;
    int around[4];
    const int n = Neighbours(layout, cell, around);
    int into = -1;
    for (int k = 0; k < n; ++k) {
      const int other = layout.CellRoom[around[k]];
      if (layout.Road[around[k]] != layout.Road[cell] || other == layout.CellRoom[cell]) continue;
      if (size[other] < MaxRoomCells && (into < 0 || size[other] < size[into])) into = other;
    }
    if (into < 0) continue;
    size[layout.CellRoom[cell]] = 0;
    layout.CellRoom[cell] = into;
    ++size[into];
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
          if (size[layout.CellRoom[next]] + size[room] <= MaxRoomCells) bushNeighbour = layout.CellRoom[next];
          const int group = bushGroups.Find(next);
          if (std::find(seenGroups.begin(), seenGroups.end(), group) != seenGroups.end()) bushWouldRing = true;
          seenGroups.push_back(group);
        }
      }
      int into = -1;
      if (road && roadContacts == 1 && !bushWouldRing && size[roadNeighbour] + size[room] <= MaxRoomCells) {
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

bool OnBorder(const TLayout& layout, int cell) {
  const int r = cell / layout.Cols;
  const int c = cell % layout.Cols;
  return r == 0 || c == 0 || r + 1 == layout.Rows || c + 1 == layout.Cols;
}

int Distance(const TLayout& layout, int a, int b) {
  return std::abs(a / layout.Cols - b / layout.Cols) + std::abs(a % layout.Cols - b % layout.Cols);
}

// A road cell among the candidates, on the border when the draw asks for it and the
// border offers one; -1 when there are none.
int PickEnd(TRandom& random, const TLayout& layout, const std::vector<int32_t>& candidates) {
  if (candidates.empty()) return -1;
  std::vector<int32_t> border;
  for (const int cell : candidates)
    if (OnBorder(layout, cell)) border.push_back(cell);
  const std::vector<int32_t>& from = !border.empty() && random.Chance(BorderEndPercent) ? border : candidates;
  return from[random.Below(static_cast<int>(from.size()))];
}

// Ｓ and Ｇ on road cells of different rooms, as far apart on the board as a setter
// puts them, often on the border; the path between them is the road's.
bool PlaceEnds(TRandom& random, TLayout& layout) {
  const int cellCount = layout.Rows * layout.Cols;
  std::vector<int32_t> roadCells;
  for (int cell = 0; cell < cellCount; ++cell) {
    if (layout.Road[cell]) roadCells.push_back(cell);
  }
  const int apart = FarEnoughApart(layout.Rows, layout.Cols);
  int start = -1;
  int goal = -1;
  std::vector<int32_t> far;
  for (int tries = 0; tries < EndTries && goal < 0; ++tries) {
    start = PickEnd(random, layout, roadCells);
    if (start < 0) return false;
    far.clear();
    for (const int cell : roadCells)
      if (Distance(layout, start, cell) >= apart && layout.CellRoom[cell] != layout.CellRoom[start]) far.push_back(cell);
    goal = PickEnd(random, layout, far);
  }
  if (goal < 0) return false;
  layout.CellSymbol.assign(static_cast<std::size_t>(cellCount), MarkNone);
  layout.CellSymbol[start] = MarkStart;
  layout.CellSymbol[goal] = MarkGoal;
  // The planned road is a tree, so the rules' path from Ｓ is its one way to Ｇ.
  const TProblemTopology puzzle = PuzzleOf(layout);
  TPaintingJudge judge;
  if (judge.Judge(puzzle, PlannedShades(layout, puzzle), start) != TPaintingVerdict::Solved) return false;
  layout.OnPath.assign(static_cast<std::size_t>(cellCount), 0);
  for (const int cell : judge.Path()) layout.OnPath[cell] = 1;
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

TProblemTopology PuzzleOf(const TLayout& layout) {
  const int cellCount = layout.Rows * layout.Cols;
  std::vector<int32_t> number(static_cast<std::size_t>(cellCount), 0);
  int rooms = 0;
  std::vector<int32_t> cellRoom(static_cast<std::size_t>(cellCount));
  for (int cell = 0; cell < cellCount; ++cell) {
    int32_t& room = number[layout.CellRoom[cell]];
    if (room == 0) room = ++rooms;
    cellRoom[cell] = room;
  }
  return BuildTopology(layout.Rows, layout.Cols, std::move(cellRoom), layout.CellSymbol);
}

std::vector<uint8_t> PlannedShades(const TLayout& layout, const TProblemTopology& puzzle) {
  std::vector<uint8_t> shades(static_cast<std::size_t>(puzzle.RoomCount()) + 1, ColorBush);
  shades[0] = ColorEmpty;
  for (int cell = 0; cell < puzzle.CellCount(); ++cell) {
    if (layout.Road[cell]) shades[puzzle.CellRoom[cell]] = ColorRoad;
  }
  return shades;
}
