/*
 * Decides with the CaDiCaL SAT solver whether the rooms of a board can be coloured road or bush
 * under the puzzle's rules, and with which path from Ｓ to Ｇ. The constructor encodes the rules as
 * clauses in a fixed order: colours, then the path, then the joined road, then the symbols.
 * FindSolution and Accepts solve under assumptions through SolveWithCuts, which reads each model,
 * adds cuts against any ring it shows and solves again until a model has no ring. After
 * RoundsBeforeRanks rounds it adds rank clauses once. Exclude adds a blocking clause, which
 * CountSolutions uses to stop at two solutions; NextVariable hands out every fresh variable.
 */
#include "SatOracle.h"

#include <cadical.hpp>

#include <algorithm>
#include <numeric>
#include <set>
#include <stdexcept>

namespace {

// The literal of "the room has this colour".
int ColourLiteral(int roomVariable, uint8_t colour) { return colour == ColorRoad ? roomVariable : -roomVariable; }

}  // namespace

// Calls f with each side-by-side cell in row-major numbering (cell = row * Cols + col), in the
// order above, left, right, below, skipping cells off the board; this order fixes the slot order
// of StepsOfCell and so of Pointers.
template <typename F>
void TSatOracle::ForNeighbours(int cell, F f) const {
  const int cols = Puzzle.Cols;
  const int r = cell / cols;
  const int c = cell % cols;
  if (r > 0) f(cell - cols);
  if (c > 0) f(cell - 1);
  if (c + 1 < cols) f(cell + 1);
  if (r + 1 < Puzzle.Rows) f(cell + cols);
}

// Feeds the literals to the solver and closes the clause with 0, as CaDiCaL's add expects; an
// empty list would add the empty clause and make every later solve fail.
void TSatOracle::AddClause(const std::vector<int>& literals) {
  for (const int literal : literals) Solver->add(literal);
  Solver->add(0);
}

// Rooms are taken as numbered 1 ... RoomCount, RoomCount being the highest number in CellRoom. The
// builders run in this order because AddJoiningClauses and AddRankClauses read StepsOfCell from
// AddPathClauses, and every builder takes fresh variables from NextVariable, which must first be
// set above the last path variable.
TSatOracle::TSatOracle(const TProblemTopology& puzzle)
    : Puzzle(puzzle), Cells(puzzle.Rows * puzzle.Cols), Solver(std::make_unique<CaDiCaL::Solver>()) {
  int starts = 0;
  int goals = 0;
  int goalCell = -1;
  for (int cell = 0; cell < Cells; ++cell) {
    RoomCount = std::max(RoomCount, static_cast<int>(puzzle.CellRoom[cell]));
    starts += puzzle.CellSymbol[cell] == MarkStart;
    goals += puzzle.CellSymbol[cell] == MarkGoal;
    if (puzzle.CellSymbol[cell] == MarkStart) StartCell = cell;
    if (puzzle.CellSymbol[cell] == MarkGoal) goalCell = cell;
  }
  // A board with zero or several Ｓ or Ｇ is refused before the solver gets any clause.
  if (starts != 1 || goals != 1) throw std::invalid_argument("the oracle judges boards with one Ｓ and one Ｇ");
  Solver->set("quiet", 1);
  // Seen and Parent are sized once here and reused by every call of ShortestRingThrough.
  Seen.assign(static_cast<std::size_t>(Cells), 0);
  Parent.assign(static_cast<std::size_t>(Cells), -1);
  SymbolRing = FindSymbolRing();
  NextVariable = PathVariable(Cells - 1) + 1;
  AddColourClauses();
  AddPathClauses(goalCell);
  AddJoiningClauses();
  AddSymbolClauses();
}

void TSatOracle::AddColourClauses() {
  // Rooms and their contacts, from the cells alone.
  std::vector<int> cellsOfRoom(static_cast<std::size_t>(RoomCount) + 1, 0);
  std::vector<int> sidesInsideRoom(static_cast<std::size_t>(RoomCount) + 1, 0);
  // Each side between two cells is met once, from its lower-numbered end (next < cell returns); a
  // pair of rooms met a second time lands in touchingTwice.
  std::set<std::pair<int, int>> touching;
  std::set<std::pair<int, int>> touchingTwice;
  for (int cell = 0; cell < Cells; ++cell) {
    const int room = Puzzle.CellRoom[cell];
    ++cellsOfRoom[room];
    ForNeighbours(cell, [&](int next) {
      if (next < cell) return;
      const int other = Puzzle.CellRoom[next];
      if (other == room) {
        ++sidesInsideRoom[room];
      } else {
        const std::pair<int, int> pair{std::min(room, other), std::max(room, other)};
        if (!touching.insert(pair).second) touchingTwice.insert(pair);
      }
    });
  }
  // A connected room of n cells with n or more inner sides cannot be a tree, so either colour
  // would give it a ring; the clauses x and not x then make the whole formula unsatisfiable. For
  // example a 2 by 2 room has 4 cells and 4 inner sides.
  for (int room = 1; room <= RoomCount; ++room) {
    // A joined room with as many inner sides as cells holds a ring of its own.
    if (sidesInsideRoom[room] >= cellsOfRoom[room]) {
      AddClause({RoomVariable(room)});
      AddClause({-RoomVariable(room)});
    }
  }
  // Two rooms sharing two sides would close a ring if both had the same colour, so exactly one is
  // road: (a or b) and (not a or not b).
  for (const auto& [a, b] : touchingTwice) {
    AddClause({RoomVariable(a), RoomVariable(b)});
    AddClause({-RoomVariable(a), -RoomVariable(b)});
  }
  const int cols = Puzzle.Cols;
  for (int cell = 0; cell < Cells; ++cell) {
    // Each cell is taken as the top-left of a 2 by 2 block, so cells in the last column or the
    // last row are skipped.
    if (cell % cols + 1 >= cols || cell / cols + 1 >= Puzzle.Rows) continue;
    std::set<int> rooms;
    for (const int corner : {cell, cell + 1, cell + cols, cell + cols + 1}) rooms.insert(Puzzle.CellRoom[corner]);
    // No block is all road or all bush: with rooms {3, 5} in it the clauses are (not x3 or not x5)
    // and (x3 or x5). A block inside one room yields both x and not x, so such a board has no
    // solution.
    for (const uint8_t colour : {ColorRoad, ColorBush}) {
      std::vector<int> notAll;
      for (const int room : rooms) notAll.push_back(-ColourLiteral(RoomVariable(room), colour));
      AddClause(notAll);
    }
  }
}

// The path from Ｓ to Ｇ over steps between side-by-side cells.
void TSatOracle::AddPathClauses(int goalCell) {
  // A path cell must be road. Each side gets one step variable, which forces both of its cells
  // onto the path; StepsOfCell records (neighbour, step) at both ends, in ForNeighbours order.
  StepsOfCell.resize(static_cast<std::size_t>(Cells));
  for (int cell = 0; cell < Cells; ++cell) {
    AddClause({-PathVariable(cell), RoomVariable(Puzzle.CellRoom[cell])});
    ForNeighbours(cell, [&](int next) {
      if (next < cell) return;
      const int step = NextVariable++;
      AddClause({-step, PathVariable(cell)});
      AddClause({-step, PathVariable(next)});
      StepsOfCell[cell].push_back({next, step});
      StepsOfCell[next].push_back({cell, step});
    });
  }
  for (int cell = 0; cell < Cells; ++cell) {
    std::vector<int> around;
    for (const auto& [next, step] : StepsOfCell[cell]) around.push_back(step);
    const std::size_t n = around.size();
    // Ｓ and Ｇ are on the path with exactly one step each: one clause for at least one, then a
    // pairwise clause for every two steps.
    if (cell == StartCell || cell == goalCell) {
      AddClause({PathVariable(cell)});
      AddClause(around);
      for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) AddClause({-around[i], -around[j]});
      }
      continue;
    }
    // For any other path cell, n clauses that each leave out one step require at least two steps:
    // if only one were true, the clause skipping it would fail. With n = 2 this forces both steps.
    for (std::size_t skip = 0; skip < n; ++skip) {
      std::vector<int> atLeastTwo{-PathVariable(cell)};
      for (std::size_t i = 0; i < n; ++i) {
        if (i != skip) atLeastTwo.push_back(around[i]);
      }
      AddClause(atLeastTwo);
    }
    // No cell has three steps, so a path cell has exactly two; a cell off the path has none, as
    // each step implies both its ends are on the path.
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t j = i + 1; j < n; ++j) {
        for (std::size_t k = j + 1; k < n; ++k) AddClause({-around[i], -around[j], -around[k]});
      }
    }
  }
}

// The road joined: every road cell but Ｓ points to one road neighbour, its way towards
// Ｓ, and every two side-by-side road cells point one way between them. A piece of road
// without a ring and without Ｓ has one pointer too few for that.
void TSatOracle::AddJoiningClauses() {
  // pointers[c][k]: c points to the k-th cell of StepsOfCell[c].
  std::vector<std::vector<int>>& pointers = Pointers;
  // Pointers gets one slot per StepsOfCell entry, filled below with a variable for every side;
  // AddRankClauses later reads it by the same slots.
  pointers.resize(static_cast<std::size_t>(Cells));
  for (int cell = 0; cell < Cells; ++cell) pointers[cell].assign(StepsOfCell[cell].size(), 0);
  // A linear search for next among a cell's sides; it always finds it, since AddPathClauses
  // recorded each side at both ends.
  auto slotOf = [&](int cell, int next) {
    std::size_t k = 0;
    while (StepsOfCell[cell][k].first != next) ++k;
    return k;
  };
  for (int cell = 0; cell < Cells; ++cell) {
    const int room = RoomVariable(Puzzle.CellRoom[cell]);
    for (const auto& [next, step] : StepsOfCell[cell]) {
      if (next < cell) continue;
      const int nextRoom = RoomVariable(Puzzle.CellRoom[next]);
      const int towardsNext = NextVariable++;
      const int towardsCell = NextVariable++;
      pointers[cell][slotOf(cell, next)] = towardsNext;
      pointers[next][slotOf(next, cell)] = towardsCell;
      // A pointer in either direction needs both rooms road; it never goes both ways, and two road
      // cells side by side always have one.
      for (const int pointer : {towardsNext, towardsCell}) {
        AddClause({-pointer, room});
        AddClause({-pointer, nextRoom});
      }
      AddClause({-towardsNext, -towardsCell});
      AddClause({-room, -nextRoom, towardsNext, towardsCell});
    }
  }
  for (int cell = 0; cell < Cells; ++cell) {
    const std::vector<int>& out = pointers[cell];
    // Ｓ points nowhere; every other road cell points to exactly one neighbour. Counting: a road
    // piece of n cells without Ｓ needs n pointers, one per side, but a piece without a ring has
    // only n - 1 sides.
    if (cell == StartCell) {
      for (const int pointer : out) AddClause({-pointer});
      continue;
    }
    std::vector<int> some{-RoomVariable(Puzzle.CellRoom[cell])};
    some.insert(some.end(), out.begin(), out.end());
    AddClause(some);
    for (std::size_t i = 0; i < out.size(); ++i) {
      for (std::size_t j = i + 1; j < out.size(); ++j) AddClause({-out[i], -out[j]});
    }
  }
  // Road joined and no bush square: bush closes a ring only round all the road, so
  // some road lies on the board's edge (where every cell is on the edge, Ｓ does).
  std::set<int> edgeRooms;
  // The clause lists the room variables of every room touching the border, so at least one of them
  // is road.
  for (int cell = 0; cell < Cells; ++cell) {
    const int r = cell / Puzzle.Cols;
    const int c = cell % Puzzle.Cols;
    if (r == 0 || c == 0 || r + 1 == Puzzle.Rows || c + 1 == Puzzle.Cols) edgeRooms.insert(RoomVariable(Puzzle.CellRoom[cell]));
  }
  AddClause(std::vector<int>(edgeRooms.begin(), edgeRooms.end()));
}

// Ｓ and Ｇ for good, each ○ and △ behind a selector that FindSolution assumes.
void TSatOracle::AddSymbolClauses() {
  // Rooms of Ｓ and Ｇ are road by unit clauses. Each ○ or △ gets its own selector: assumed true, it
  // makes the room road and puts the ○ cell on the path or keeps the △ cell off it. When it is not
  // assumed, the solver may set it false and the symbol binds nothing. Other cells keep selector
  // 0.
  SelectorOfCell.assign(static_cast<std::size_t>(Cells), 0);
  for (int cell = 0; cell < Cells; ++cell) {
    const TMark mark = Puzzle.CellSymbol[cell];
    const int room = RoomVariable(Puzzle.CellRoom[cell]);
    if (mark == MarkStart || mark == MarkGoal) AddClause({room});
    if (mark != MarkCircle && mark != MarkTriangle) continue;
    const int selector = NextVariable++;
    SelectorOfCell[cell] = selector;
    SymbolCells.push_back(cell);
    AddClause({-selector, room});
    AddClause({-selector, mark == MarkCircle ? PathVariable(cell) : -PathVariable(cell)});
  }
}

TSatOracle::~TSatOracle() = default;

// Each pointer leads to a lower rank, so pointers close no loop: a road ring, which
// could keep its pointers round itself away from Ｓ, is ruled out at once. These
// clauses cost more than most boards' few ring cuts, so they come only once a board
// has needed many.
void TSatOracle::AddRankClauses() {
  // bits is the fewest binary digits that give each cell its own rank, at least 1: with 25 cells
  // it is 5, as 32 >= 25.
  int bits = 1;
  while ((1 << bits) < Cells) ++bits;
  std::vector<std::vector<int>> rank(static_cast<std::size_t>(Cells));
  for (std::vector<int>& digits : rank) {
    for (int bit = 0; bit < bits; ++bit) digits.push_back(NextVariable++);
  }
  // For every side slot, the pointer, when true, requires the neighbour's rank below the cell's;
  // following pointers then strictly lowers the rank, so none can circle back.
  for (int cell = 0; cell < Cells; ++cell) {
    std::size_t k = 0;
    for (const auto& [next, step] : StepsOfCell[cell]) RequireLower(Pointers[cell][k++], rank[next], rank[cell]);
  }
  // Marks the clauses as added, so SolveWithCuts adds them only once per oracle.
  Ranked = true;
}

// Only implications from less, same and here towards the bits are added, which is enough: a true
// condition forces less.back(), and that forces a real order. Example with two bits, lower 01 and
// higher 10: here[0] holds with lower's first bit 0 and higher's 1, which lets less[0] and then
// less[1] be true.
void TSatOracle::RequireLower(int condition, const std::vector<int>& lower, const std::vector<int>& higher) {
  // Bits from the highest. less[k]: lower is below higher on bits 0 ... k; same[k]:
  // equal on them; here[k]: equal above k and below at k.
  std::vector<int> less;
  std::vector<int> same;
  for (std::size_t k = 0; k < lower.size(); ++k) {
    less.push_back(NextVariable++);
    same.push_back(NextVariable++);
    const int here = NextVariable++;
    if (k == 0) {
      AddClause({-less[k], here});
    } else {
      AddClause({-less[k], less[k - 1], here});
      AddClause({-here, same[k - 1]});
      // Equality on bits 0 ... k carries down to equality on bits 0 ... k-1.
      AddClause({-same[k], same[k - 1]});
    }
    AddClause({-here, -lower[k]});
    AddClause({-here, higher[k]});
    AddClause({-same[k], -lower[k], higher[k]});
    AddClause({-same[k], lower[k], -higher[k]});
  }
  AddClause({-condition, less.back()});
}

// Union-find with path halving over the cells of rooms that hold a mark other than MarkNone or
// MarkDot; a side whose two cells already share a root closes a ring among those cells, and the
// result is true if any side does.
bool TSatOracle::FindSymbolRing() const {
  std::vector<int> parent(static_cast<std::size_t>(Cells));
  std::iota(parent.begin(), parent.end(), 0);
  auto find = [&](int cell) {
    while (parent[cell] != cell) cell = parent[cell] = parent[parent[cell]];
    return cell;
  };
  std::vector<uint8_t> symbolRoom(static_cast<std::size_t>(RoomCount) + 1, 0);
  for (int cell = 0; cell < Cells; ++cell) {
    if (Puzzle.CellSymbol[cell] != MarkNone && Puzzle.CellSymbol[cell] != MarkDot) symbolRoom[Puzzle.CellRoom[cell]] = 1;
  }
  bool ring = false;
  for (int cell = 0; cell < Cells; ++cell) {
    if (!symbolRoom[Puzzle.CellRoom[cell]]) continue;
    ForNeighbours(cell, [&](int next) {
      if (next < cell || !symbolRoom[Puzzle.CellRoom[next]]) return;
      const int a = find(cell);
      const int b = find(next);
      ring |= a == b;
      parent[a] = b;
    });
  }
  return ring;
}

// Assumes the selector of each symbol cell not named in leftOutSymbols, which holds cell numbers,
// so only the rules of those symbols bind for this solve.
std::optional<TOracleSolution> TSatOracle::FindSolution(const std::vector<int32_t>& leftOutSymbols) {
  std::vector<int> assumptions;
  for (const int32_t cell : SymbolCells) {
    if (std::find(leftOutSymbols.begin(), leftOutSymbols.end(), cell) == leftOutSymbols.end()) {
      assumptions.push_back(SelectorOfCell[cell]);
    }
  }
  return SolveWithCuts(assumptions);
}

// Adds a permanent clause that at least one room differs from shades, which is indexed by room 1
// ... RoomCount; any shade other than ColorRoad counts as bush here.
void TSatOracle::Exclude(const std::vector<uint8_t>& shades) {
  std::vector<int> differs;
  for (int room = 1; room <= RoomCount; ++room) differs.push_back(-ColourLiteral(RoomVariable(room), shades[room]));
  AddClause(differs);
}

// True if the given room colouring, together with every symbol's rule, completes to a solution.
// Any shade other than road or bush returns false at once. Ring cuts found along the way stay in
// the solver.
bool TSatOracle::Accepts(const std::vector<uint8_t>& shades) {
  std::vector<int> assumptions;
  for (const int32_t cell : SymbolCells) assumptions.push_back(SelectorOfCell[cell]);
  for (int room = 1; room <= RoomCount; ++room) {
    if (shades[room] != ColorRoad && shades[room] != ColorBush) return false;
    assumptions.push_back(ColourLiteral(RoomVariable(room), shades[room]));
  }
  return SolveWithCuts(assumptions).has_value();
}

// Room shades come from the last model, a true room variable meaning road; index 0 stays
// ColorEmpty. The returned vector spreads the room shades over the cells.
std::vector<uint8_t> TSatOracle::CellShadesOfModel(std::vector<uint8_t>& roomShades) {
  roomShades.assign(static_cast<std::size_t>(RoomCount) + 1, ColorEmpty);
  for (int room = 1; room <= RoomCount; ++room) {
    roomShades[room] = Solver->val(RoomVariable(room)) > 0 ? ColorRoad : ColorBush;
  }
  std::vector<uint8_t> cellShade(static_cast<std::size_t>(Cells));
  for (int cell = 0; cell < Cells; ++cell) cellShade[cell] = roomShades[Puzzle.CellRoom[cell]];
  return cellShade;
}

// Assumptions are given again each round, since CaDiCaL drops them after every solve. A result
// other than 10, the satisfiable code, gives no solution. A model with a ring of either colour
// gets that ring's cuts and is solved again; only a ring-free model is returned. rounds counts
// within this call, so the rank clauses come once a single call has needed RoundsBeforeRanks
// rounds.
std::optional<TOracleSolution> TSatOracle::SolveWithCuts(const std::vector<int>& assumptions) {
  for (int rounds = 0;; ++rounds) {
    if (rounds == RoundsBeforeRanks && !Ranked) AddRankClauses();
    for (const int literal : assumptions) Solver->assume(literal);
    if (Solver->solve() != 10) return std::nullopt;
    TOracleSolution solution;
    const std::vector<uint8_t> cellShade = CellShadesOfModel(solution.Shades);
    const int cuts = AddRingCuts(cellShade, ColorRoad) + AddRingCuts(cellShade, ColorBush);
    if (cuts > 0) continue;
    // The path of the model, step by step from Ｓ.
    for (int cell = StartCell, previous = -1; cell >= 0;) {
      solution.Path.push_back(cell);
      int following = -1;
      for (const auto& [next, step] : StepsOfCell[cell]) {
        if (next != previous && Solver->val(step) > 0) following = next;
      }
      previous = cell;
      cell = following;
    }
    return solution;
  }
}

// Each call takes a new Walk stamp, so Seen needs no clearing. The search stops once to is
// reached, and the ring is read back from to through Parent to from, whose Parent is -1. The
// direct side between from and to is barred, so the ring closes the other way round. The caller
// passes two cells already joined within the colour, so to is reached.
std::vector<int32_t> TSatOracle::ShortestRingThrough(const std::vector<uint8_t>& cellShade, int from, int to) {
  // Breadth first from one end of a side to the other, not across that side.
  ++Walk;
  std::vector<int32_t> queue{from};
  Seen[from] = Walk;
  Parent[from] = -1;
  for (std::size_t head = 0; head < queue.size() && Seen[to] != Walk; ++head) {
    const int cell = queue[head];
    ForNeighbours(cell, [&](int next) {
      if (Seen[next] == Walk || cellShade[next] != cellShade[from] || (cell == from && next == to)) return;
      Seen[next] = Walk;
      Parent[next] = cell;
      queue.push_back(next);
    });
  }
  std::vector<int32_t> ring;
  for (int cell = to; cell >= 0; cell = Parent[cell]) ring.push_back(cell);
  return ring;
}

int TSatOracle::AddRingCuts(const std::vector<uint8_t>& cellShade, uint8_t colour) {
  // A spanning forest of the colour's cells; each side outside it closes a ring.
  std::vector<int32_t> treeParent(static_cast<std::size_t>(Cells), -2);
  std::set<std::vector<int>> cuts;
  for (int root = 0; root < Cells; ++root) {
    if (cellShade[root] != colour || treeParent[root] != -2) continue;
    treeParent[root] = -1;
    std::vector<int32_t> queue{root};
    for (std::size_t head = 0; head < queue.size(); ++head) {
      const int cell = queue[head];
      ForNeighbours(cell, [&](int next) {
        if (cellShade[next] != colour) return;
        if (treeParent[next] == -2) {
          treeParent[next] = cell;
          queue.push_back(next);
          return;
        }
        // Each side outside the forest is taken once, from its lower-numbered end; the forest's
        // own sides are skipped.
        if (next < cell || treeParent[cell] == next || treeParent[next] == cell) return;
        std::set<int> rooms;
        // The cut forbids all the ring's rooms having this colour together; cuts is a set, so
        // rings through the same rooms add a single clause.
        for (const int32_t onRing : ShortestRingThrough(cellShade, cell, next)) rooms.insert(Puzzle.CellRoom[onRing]);
        std::vector<int> notAll;
        for (const int room : rooms) notAll.push_back(-ColourLiteral(RoomVariable(room), colour));
        cuts.insert(notAll);
      });
    }
  }
  for (const std::vector<int>& cut : cuts) AddClause(cut);
  return static_cast<int>(cuts.size());
}

// Finds and excludes solutions until two are found or none is left, so Solutions ends as 0, 1 or 2
// and Found holds the solutions found.
TOracleCount CountSolutions(const TProblemTopology& puzzle) {
  TSatOracle oracle(puzzle);
  TOracleCount count;
  while (count.Solutions < 2) {
    std::optional<TOracleSolution> solution = oracle.FindSolution();
    if (!solution) break;
    oracle.Exclude(solution->Shades);
    count.Found.push_back(std::move(*solution));
    ++count.Solutions;
  }
  return count;
}
