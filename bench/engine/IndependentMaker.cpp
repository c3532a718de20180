/*
 * Builds benchmark problems from a per-call maker whose random generator is seeded from the
 * request, so repeating a request repeats its problem, and MakeIndependentLayout returns exactly
 * the layout MakeIndependentPuzzle starts from. Layout grows the road first and rejects it if the
 * bush cells hold any cycle. It then grows single-colour rooms, puts Ｓ and Ｇ at the ends of a
 * longest road path and a symbol in every other road room. Make requires exactly one solution
 * before trimming symbols, to a fixed count or one by one under the engine's check. Every step
 * after GrowRoad reads the Road vector it fills.
 */
#include "IndependentMaker.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "engine/Engine.h"

namespace {

// Upper bound of every drawn room size; RoomSize returns 1 ... LargestRoom.
constexpr int LargestRoom = 8;
constexpr int CorridorChance = 70;  // in percent: the road grows on from its newest cell

class TMaker {
 public:
  // Cells are indexed row * Cols + col; the request is held by reference and must outlive the
  // maker.
  explicit TMaker(const TIndependentRequest& request)
      : Request(request), Rows(request.Rows), Cols(request.Cols), Cells(request.Rows * request.Cols), Random(request.Seed) {}

  std::optional<TIndependentLayout> Layout() {
    GrowRoad();
    if (BushHasRing()) return std::nullopt;
    std::vector<int32_t> cellRoom = GrowRooms();
    // GrowRooms numbers rooms from 0; from here on room 0 does not occur.
    for (int32_t& room : cellRoom) ++room;  // numbered from 1, as the board numbers rooms
    std::vector<TMark> cellSymbol(static_cast<std::size_t>(Cells), MarkNone);
    const std::vector<int> path = LongestRoadPath();
    cellSymbol[path.front()] = MarkStart;
    cellSymbol[path.back()] = MarkGoal;
    PlaceSymbols(cellRoom, cellSymbol, path);
    // Slot 0 stays ColorEmpty because no cell is in room 0. Each room is one colour, so whichever
    // of its cells is written last gives the same shade.
    std::vector<uint8_t> shades(static_cast<std::size_t>(*std::max_element(cellRoom.begin(), cellRoom.end())) + 1, ColorEmpty);
    for (int cell = 0; cell < Cells; ++cell) shades[cellRoom[cell]] = Road[cell] ? ColorRoad : ColorBush;
    return TIndependentLayout{BuildTopology(Rows, Cols, std::move(cellRoom), std::move(cellSymbol)), std::move(shades)};
  }

  TIndependentProblem Make() {
    std::optional<TIndependentLayout> layout = Layout();
    if (!layout) return {};
    TProblemTopology puzzle = std::move(layout->Puzzle);
    // The check runs with a default engine control; a layout it does not find unique gives an
    // empty problem.
    if (CheckPuzzle(puzzle, TEngineControl{}).Count != TSolutionCount::One) return {};
    int undecidedDrops = 0;
    if (Request.KeptSymbols >= 0) {
      KeepOnly(puzzle, Request.KeptSymbols);
    } else {
      undecidedDrops = DropSymbols(puzzle);
    }
    return {puzzle, undecidedDrops};
  }

 private:
  // A value in 0 ... bound - 1 taken by modulo from a 64-bit draw; bound must be positive.
  int Below(int bound) { return static_cast<int>(Random() % static_cast<uint64_t>(bound)); }

  // Visits the up, left, right and down neighbours that lie on the board, in that order.
  template <typename F>
  void ForNeighbours(int cell, F f) const {
    const int r = cell / Cols;
    const int c = cell % Cols;
    if (r > 0) f(cell - Cols);
    if (c > 0) f(cell - 1);
    if (c + 1 < Cols) f(cell + 1);
    if (r + 1 < Rows) f(cell + Cols);
  }

  int RoadAround(int cell) const {
    int road = 0;
    ForNeighbours(cell, [&](int next) { road += Road[next]; });
    return road;
  }

  // Leaves are added while any cell touches the road exactly once, so the road ends as
  // a tree that no bush cell can join without closing a ring: with a symbol in every
  // road room the planned painting is the only solution.
  void GrowLeaves() {
    std::vector<int> candidates;
    for (int cell = 0; cell < Cells; ++cell) {
      if (!Road[cell] && RoadAround(cell) == 1) candidates.push_back(cell);
    }
    while (!candidates.empty()) {
      // With CorridorChance 70, a draw of 0 ... 69 takes the most recently pushed candidate, which
      // extends the newest branch. A draw of 70 ... 99 takes a uniformly random candidate.
      const int k = Below(100) < CorridorChance ? static_cast<int>(candidates.size()) - 1
                                                 : Below(static_cast<int>(candidates.size()));
      const int cell = candidates[k];
      // Swap-remove in constant time; candidate order is not kept.
      candidates[k] = candidates.back();
      candidates.pop_back();
      // Entries go stale, since a cell may have become road or now touch the road twice, and a
      // cell can be listed more than once.
      if (Road[cell] || RoadAround(cell) != 1) continue;
      Road[cell] = 1;
      // Only the new cell's neighbours change their road count, so only they can become
      // candidates.
      ForNeighbours(cell, [&](int next) {
        if (!Road[next] && RoadAround(next) == 1) candidates.push_back(next);
      });
    }
  }

  // corner is the top-left cell of the 2 x 2 square; there is none for a corner in the last column
  // or last row.
  bool BushSquareAt(int corner) const {
    if (corner % Cols + 1 >= Cols || corner / Cols + 1 >= Rows) return false;
    return !Road[corner] && !Road[corner + 1] && !Road[corner + Cols] && !Road[corner + Cols + 1];
  }

  bool InBushSquare(int cell) const {
    const int r = cell / Cols;
    const int c = cell % Cols;
    // Tries the up to four squares that contain the cell.
    for (int top = std::max(r - 1, 0); top <= r; ++top) {
      for (int left = std::max(c - 1, 0); left <= c; ++left) {
        if (BushSquareAt(top * Cols + left)) return true;
      }
    }
    return false;
  }

  // A square of four bush cells, each touching the road at least twice, is left where
  // the road grew round it. A cell of it touching the road twice becomes road, closing
  // one road ring, and a cell of that ring with no other branch becomes bush where that
  // makes no new square.
  bool OpenBushSquare(int corner) {
    std::vector<int> square{corner, corner + 1, corner + Cols, corner + Cols + 1};
    std::shuffle(square.begin(), square.end(), Random);
    for (const int cell : square) {
      if (RoadAround(cell) != 2) continue;
      Road[cell] = 1;
      std::vector<int> parent;
      int first = -1;
      ForNeighbours(cell, [&](int next) {
        if (Road[next] && first < 0) first = next;
      });
      Road[cell] = 0;
      // The cell is taken off the road for the search, so the parent chain from other back to
      // first avoids it. Adding the cell back closes exactly that ring.
      BreadthFirst(first, parent);
      Road[cell] = 1;
      int other = -1;
      ForNeighbours(cell, [&](int next) {
        if (Road[next] && next != first && other < 0) other = next;
      });
      std::vector<int> ring;
      // parent[first] is -1, so the chain ends after first.
      for (int v = other; v >= 0; v = parent[v]) ring.push_back(v);
      std::shuffle(ring.begin(), ring.end(), Random);
      for (const int v : ring) {
        if (RoadAround(v) != 2) continue;
        Road[v] = 0;
        // Taking off a ring cell that touches the road only twice breaks the ring and leaves the
        // road a tree. The change is kept only if it makes no new bush square.
        if (!InBushSquare(v)) return true;
        Road[v] = 1;
      }
      // No ring cell worked, so this cell goes back to bush and the next cell of the square is
      // tried.
      Road[cell] = 0;
    }
    return false;
  }

  void GrowRoad() {
    Road.assign(static_cast<std::size_t>(Cells), 0);
    Road[Below(Cells)] = 1;
    GrowLeaves();
    for (int corner = 0; corner < Cells; ++corner) {
      if (BushSquareAt(corner) && OpenBushSquare(corner)) {
        GrowLeaves();
        // Set to -1 so the scan restarts at corner 0: the new leaves can change squares anywhere.
        // The loop ends only when no remaining square can be opened.
        corner = -1;
      }
    }
  }

  // Union-find root lookup with path halving.
  int Find(std::vector<int>& parent, int cell) const {
    while (parent[cell] != cell) cell = parent[cell] = parent[parent[cell]];
    return cell;
  }

  // Joins bush cells through their right and down neighbours; reaching two cells already in one
  // set means the bush has a cycle. A leftover 2 x 2 bush square is such a cycle, so it also
  // rejects the layout.
  bool BushHasRing() const {
    std::vector<int> parent(static_cast<std::size_t>(Cells));
    std::iota(parent.begin(), parent.end(), 0);
    for (int cell = 0; cell < Cells; ++cell) {
      if (Road[cell]) continue;
      for (const int next : {cell + 1, cell + Cols}) {
        // A cell in the last column has no right neighbour ((cell + 1) % Cols == 0).
        if ((next == cell + 1 && (cell + 1) % Cols == 0) || next >= Cells || Road[next]) continue;
        const int a = Find(parent, cell);
        const int b = Find(parent, next);
        if (a == b) return true;
        parent[a] = b;
      }
    }
    return false;
  }

  int RoomSize() {
    switch (Request.RoomSizes) {
      case TRoomSizes::MostlyLarge:
        // The larger of two draws of 0 ... 7, plus 1. For example, draws 2 and 6 give 7.
        return 1 + std::max(Below(LargestRoom), Below(LargestRoom));
      case TRoomSizes::MostlyTwoOrThree: {
        const int draw = Below(10);
        // Draw 0 gives 1, 9 gives 4, 1 ... 4 give 2 and 5 ... 8 give 3.
        return draw == 0 ? 1 : draw == 9 ? 4 : 2 + (draw > 4);
      }
      case TRoomSizes::UpToEight:
        break;
    }
    return 1 + Below(LargestRoom);
  }

  // Each room grows from a random cell through free cells of its colour, to a size
  // drawn as the request asks or until it can grow no more.
  std::vector<int32_t> GrowRooms() {
    // -1 marks a cell with no room yet.
    std::vector<int32_t> room(static_cast<std::size_t>(Cells), -1);
    std::vector<int> order(static_cast<std::size_t>(Cells));
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), Random);
    int rooms = 0;
    std::vector<int> frontier;
    // Every cell is either taken by an earlier room or becomes a new seed, so every cell ends in a
    // room.
    for (const int seed : order) {
      if (room[seed] >= 0) continue;
      const int size = RoomSize();
      frontier.clear();
      auto take = [&](int cell) {
        room[cell] = rooms;
        ForNeighbours(cell, [&](int next) {
          // The frontier holds only free cells of the seed's colour and may list a cell twice; the
          // check below drops repeats.
          if (room[next] < 0 && Road[next] == Road[seed]) frontier.push_back(next);
        });
      };
      take(seed);
      // A room stops at its drawn size or when its frontier runs out, so it can end smaller than
      // drawn.
      for (int members = 1; members < size && !frontier.empty();) {
        const int pick = Below(static_cast<int>(frontier.size()));
        const int cell = frontier[pick];
        frontier[pick] = frontier.back();
        frontier.pop_back();
        if (room[cell] >= 0) continue;
        take(cell);
        ++members;
      }
      ++rooms;
    }
    return room;
  }

  // Walks road cells only. In parent, -2 marks unvisited and -1 the start. The returned visit
  // order ends at a cell farthest from the start.
  std::vector<int> BreadthFirst(int from, std::vector<int>& parent) const {
    parent.assign(static_cast<std::size_t>(Cells), -2);
    std::vector<int> queue{from};
    parent[from] = -1;
    for (std::size_t head = 0; head < queue.size(); ++head) {
      ForNeighbours(queue[head], [&](int next) {
        if (Road[next] && parent[next] == -2) {
          parent[next] = queue[head];
          queue.push_back(next);
        }
      });
    }
    return queue;
  }

  std::vector<int> LongestRoadPath() const {
    std::vector<int> parent;
    int any = 0;
    while (!Road[any]) ++any;
    // Two sweeps find a longest path because the road is a tree: the farthest cell from any road
    // cell, then the farthest cell from that one. The path runs from other back to end.
    const int end = BreadthFirst(any, parent).back();
    const int other = BreadthFirst(end, parent).back();
    std::vector<int> path;
    for (int cell = other; cell >= 0; cell = parent[cell]) path.push_back(cell);
    return path;
  }

  void PlaceSymbols(const std::vector<int32_t>& cellRoom, std::vector<TMark>& cellSymbol, const std::vector<int>& path) {
    std::vector<uint8_t> onPath(static_cast<std::size_t>(Cells), 0);
    for (const int cell : path) onPath[cell] = 1;
    int rooms = 0;
    // Room numbers here start at 1, so index 0 stays empty.
    for (const int32_t room : cellRoom) rooms = std::max(rooms, room + 1);
    std::vector<std::vector<int>> places(static_cast<std::size_t>(rooms));
    std::vector<uint8_t> hasPath(static_cast<std::size_t>(rooms), 0);
    std::vector<uint8_t> hasSymbol(static_cast<std::size_t>(rooms), 0);
    for (int cell = 0; cell < Cells; ++cell) {
      const int room = cellRoom[cell];
      if (!Road[cell]) continue;
      places[room].push_back(cell);
      hasPath[room] |= onPath[cell];
      hasSymbol[room] |= cellSymbol[cell] != MarkNone;
    }
    for (int room = 0; room < rooms; ++room) {
      // Rooms of bush cells have no places, and a room already holding Ｓ or Ｇ gets no other
      // symbol.
      if (places[room].empty() || hasSymbol[room]) continue;
      std::vector<int> fitting;
      for (const int cell : places[room]) {
        // fitting is never empty: a room on the path has a path cell, and a room off it has only
        // off-path cells.
        if (onPath[cell] == hasPath[room]) fitting.push_back(cell);
      }
      cellSymbol[fitting[Below(static_cast<int>(fitting.size()))]] = hasPath[room] ? MarkCircle : MarkTriangle;
    }
  }

  // Only ○ and △ are listed, so Ｓ and Ｇ are never dropped.
  std::vector<int> ShuffledSymbols(const TProblemTopology& puzzle) {
    std::vector<int> symbols;
    for (int cell = 0; cell < Cells; ++cell) {
      if (puzzle.CellSymbol[cell] == MarkCircle || puzzle.CellSymbol[cell] == MarkTriangle) {
        symbols.push_back(cell);
      }
    }
    std::shuffle(symbols.begin(), symbols.end(), Random);
    return symbols;
  }

  // A symbol whose board without it the engine cannot decide in time stays, and is
  // counted: such a board is a finding about the engine.
  int DropSymbols(TProblemTopology& puzzle) {
    TEngineControl control;
    control.Budget.MaxTime = std::chrono::seconds(20);
    int undecided = 0;
    // Each trial removes one more symbol from the current puzzle, which already lacks the symbols
    // dropped so far. A drop is kept only if the board stays unique within the level bound.
    for (const int cell : ShuffledSymbols(puzzle)) {
      std::vector<TMark> fewer = puzzle.CellSymbol;
      fewer[cell] = MarkNone;
      TProblemTopology without = BuildTopology(Rows, Cols, puzzle.CellRoom, std::move(fewer));
      const TCheckResult result = CheckPuzzle(without, control);
      if (result.Count == TSolutionCount::One && result.Level <= Request.MaxLevel) {
        puzzle = std::move(without);
        continue;
      }
      undecided += result.Count == TSolutionCount::Undetermined;
    }
    return undecided;
  }

  void KeepOnly(TProblemTopology& puzzle, int kept) {
    const std::vector<int> symbols = ShuffledSymbols(puzzle);
    std::vector<TMark> fewer = puzzle.CellSymbol;
    // The first kept shuffled symbols stay; if kept is at least the symbol count, all stay. No
    // solution check follows.
    for (std::size_t k = static_cast<std::size_t>(kept); k < symbols.size(); ++k) fewer[symbols[k]] = MarkNone;
    puzzle = BuildTopology(Rows, Cols, puzzle.CellRoom, std::move(fewer));
  }

  const TIndependentRequest& Request;
  const int Rows;
  const int Cols;
  const int Cells;
  std::mt19937_64 Random;
  // One entry per cell: 1 for road, 0 for bush.
  std::vector<uint8_t> Road;
};

}  // namespace

TIndependentProblem MakeIndependentPuzzle(const TIndependentRequest& request) { return TMaker(request).Make(); }

std::optional<TIndependentLayout> MakeIndependentLayout(const TIndependentRequest& request) { return TMaker(request).Layout(); }
