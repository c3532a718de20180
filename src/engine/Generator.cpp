#include "engine/Generator.h"

#include <algorithm>
#include <cmath>

#include "board/Lattice.h"
#include "engine/Budget.h"
#include "engine/Deduce.h"
#include "engine/Layout.h"
#include "engine/Search.h"

namespace {

constexpr int MaxAttempts = 60;
// Each check inside generation gets a fixed number of nodes, so that what it answers,
// and hence the problem made, does not depend on the machine's speed.
constexpr int64_t CheckNodes = 20000;
constexpr int MaxMergedRoom = 5;
constexpr int SampleArea = 17 * 17;
constexpr int SampleSymbols = 5;

class TGeneration {
 public:
  TGeneration(const TGenerateRequest& request, const TEngineControl& control)
      : Request(request),
        Outer(control),
        Random(request.Seed * 0x9E3779B97F4A7C15ull ^ (static_cast<uint64_t>(request.Rows) << 48) ^
               (static_cast<uint64_t>(request.Cols) << 40) ^ (static_cast<uint64_t>(request.Level) << 32)) {
    Inner.Budget.MaxNodes = CheckNodes;
    Inner.Stop = control.Stop;
  }

  TGenerated Run() {
    TGenerated made;
    const int base = MinimumSymbols(Request.Rows, Request.Cols);
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
      if (!Outer.TimeLeft()) {
        made.Outcome = TGenerateOutcome::OutOfBudget;
        return made;
      }
      made.Attempts = attempt + 1;
      Attempt = attempt;
      // The fewer symbols a problem must keep, the harder it can be: when the full
      // number keeps making problems too easy, later attempts ask for fewer.
      const int minimum = attempt < MaxAttempts / 3 ? base : attempt < 2 * MaxAttempts / 3 ? base / 2 : 0;
      if (!TryAttempt(minimum)) continue;
      made.Outcome = TGenerateOutcome::Made;
      made.Puzzle = PuzzleOf(Layout);
      made.Solution = PlannedShades(Layout, made.Puzzle);
      return made;
    }
    made.Outcome = Outer.Exhausted() ? TGenerateOutcome::OutOfBudget : TGenerateOutcome::CouldNot;
    return made;
  }

 private:
  bool TryAttempt(int minimum) {
    ReportPhase(TGenerationPhase::Layout);
    if (!DrawLayout(Random, Request.Rows, Request.Cols, Layout)) return false;
    PlaceFirstSymbols(minimum);
    if (!AddCluesUntilDeducible() || !Minimise(minimum)) return false;
    // Symbols beyond the minimum may go when only that makes the problem hard enough.
    return !TooEasy() || (minimum > 0 && Minimise(0) && !TooEasy());
  }

  void ReportPhase(TGenerationPhase phase, int done = 0, int total = 0) {
    Outer.Report(TProgress{Outer.Nodes(), Attempt, MaxAttempts, phase, done, total});
  }

  // For levels 1 to 4 the deductions of that level must paint every room; level 5
  // needs one solution, found by search.
  bool Acceptable(const TPuzzle& puzzle) {
    if (puzzle.Defect != TBoardDefect::None) return false;
    TBudgetWatch watch(Inner);
    if (Request.Level <= 4) return DeducibleAt(puzzle, Request.Level, watch);
    TSolver solver(puzzle);
    return solver.Start() && CountToTwo(solver, watch).Count == TSolutionCount::One;
  }

  bool TooEasy() {
    ReportPhase(TGenerationPhase::Grading);
    if (Request.Level <= 1) return false;
    TBudgetWatch watch(Inner);
    return DeducibleAt(PuzzleOf(Layout), Request.Level - 1, watch);
  }

  std::vector<std::vector<int32_t>> RoomCells() const {
    int rooms = 0;
    for (const int32_t room : Layout.CellRoom) rooms = std::max(rooms, room + 1);
    std::vector<std::vector<int32_t>> cells(static_cast<std::size_t>(rooms));
    for (int cell = 0; cell < static_cast<int>(Layout.CellRoom.size()); ++cell) cells[Layout.CellRoom[cell]].push_back(cell);
    return cells;
  }

  bool HasSymbol(const std::vector<int32_t>& cells) const {
    return std::any_of(cells.begin(), cells.end(), [this](int cell) { return Layout.CellSymbol[cell] != TSymbol::None; });
  }

  // A ○ on a cell of the planned path or a △ on a road cell off it; false when the
  // room offers no place for the kind.
  bool PlaceSymbol(const std::vector<int32_t>& cells, TSymbol symbol) {
    std::vector<int32_t> places;
    for (const int cell : cells) {
      if (Layout.Road[cell] && Layout.CellSymbol[cell] == TSymbol::None &&
          (Layout.OnPath[cell] != 0) == (symbol == TSymbol::Circle)) {
        places.push_back(cell);
      }
    }
    if (places.empty()) return false;
    Layout.CellSymbol[places[Random.Below(static_cast<int>(places.size()))]] = symbol;
    return true;
  }

  void PlaceClue(const std::vector<int32_t>& cells) {
    const TSymbol first = Random.Chance(50) ? TSymbol::Circle : TSymbol::Triangle;
    if (!PlaceSymbol(cells, first)) PlaceSymbol(cells, first == TSymbol::Circle ? TSymbol::Triangle : TSymbol::Circle);
  }

  void PlaceFirstSymbols(int minimum) {
    const auto rooms = RoomCells();
    std::vector<int32_t> order(rooms.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int32_t>(k);
    for (int k = static_cast<int>(order.size()) - 1; k > 0; --k) std::swap(order[k], order[Random.Below(k + 1)]);
    int circles = 0;
    int triangles = 0;
    for (const int room : order) {
      const auto& cells = rooms[room];
      if (cells.empty() || !Layout.Road[cells[0]] || HasSymbol(cells)) continue;
      if (circles < minimum && PlaceSymbol(cells, TSymbol::Circle)) {
        ++circles;
      } else if (triangles < minimum && PlaceSymbol(cells, TSymbol::Triangle)) {
        ++triangles;
      }
    }
  }

  // Clues go in until the deductions without trials paint every room (cheap even on
  // large boards); taking symbols away afterwards is what makes a problem need its
  // level. Rooms the deductions leave open get symbols while they are road in the
  // plan; open bush rooms are joined to a bush neighbour instead.
  bool AddCluesUntilDeducible() {
    const int level = std::min(Request.Level, 3);
    std::vector<uint8_t> deduced;
    for (;;) {
      if (!Outer.TimeLeft()) return false;
      const TPuzzle puzzle = PuzzleOf(Layout);
      if (puzzle.Defect != TBoardDefect::None) return false;
      TBudgetWatch watch(Inner);
      if (DeducibleAt(puzzle, level, watch, &deduced)) return true;
      if (deduced.size() != static_cast<std::size_t>(puzzle.RoomCount())) return false;
      const std::vector<uint8_t> planned = PlannedShades(Layout, puzzle);
      std::vector<int32_t> road;
      std::vector<int32_t> bush;
      for (int room = 0; room < puzzle.RoomCount(); ++room) {
        if (deduced[room] == ShadeUnknown) (planned[room] == ShadeRoad ? road : bush).push_back(room);
      }
      const auto rooms = RoomCells();
      if (!road.empty()) {
        const int clues = 1 + static_cast<int>(road.size()) / 8;
        for (int k = 0; k < clues; ++k) {
          const int room = road[Random.Below(static_cast<int>(road.size()))];
          PlaceClue(rooms[Layout.CellRoom[puzzle.RoomCells[puzzle.RoomCellStart[room]]]]);
        }
        continue;
      }
      if (bush.empty() || !MergeBushRoom(puzzle, bush[Random.Below(static_cast<int>(bush.size()))], rooms)) return false;
    }
  }

  // rooms: the layout's rooms as RoomCells() gives them.
  bool MergeBushRoom(const TPuzzle& puzzle, int room, const std::vector<std::vector<int32_t>>& rooms) {
    const int cell = puzzle.RoomCells[puzzle.RoomCellStart[room]];
    const int own = Layout.CellRoom[cell];
    for (int k = puzzle.NeighbourStart[room]; k < puzzle.NeighbourStart[room + 1]; ++k) {
      const int other = Layout.CellRoom[puzzle.RoomCells[puzzle.RoomCellStart[puzzle.NeighbourRooms[k]]]];
      if (Layout.Road[rooms[other][0]]) continue;
      if (static_cast<int>(rooms[own].size() + rooms[other].size()) > MaxMergedRoom) continue;
      for (const int member : rooms[own]) Layout.CellRoom[member] = other;
      return true;
    }
    return false;
  }

  // Takes away every ○ and △ beyond the minimum that the problem can do without;
  // false when the budget ran out before all were tried.
  bool Minimise(int minimum) {
    std::vector<int32_t> symbols;
    int circles = 0;
    int triangles = 0;
    for (int cell = 0; cell < static_cast<int>(Layout.CellSymbol.size()); ++cell) {
      const TSymbol symbol = Layout.CellSymbol[cell];
      if (symbol != TSymbol::Circle && symbol != TSymbol::Triangle) continue;
      symbols.push_back(cell);
      (symbol == TSymbol::Circle ? circles : triangles) += 1;
    }
    for (int k = static_cast<int>(symbols.size()) - 1; k > 0; --k) std::swap(symbols[k], symbols[Random.Below(k + 1)]);
    for (std::size_t tried = 0; tried < symbols.size(); ++tried) {
      const int cell = symbols[tried];
      ReportPhase(TGenerationPhase::Reduction, static_cast<int>(tried), static_cast<int>(symbols.size()));
      if (!Outer.TimeLeft()) return false;
      const TSymbol symbol = Layout.CellSymbol[cell];
      int& count = symbol == TSymbol::Circle ? circles : triangles;
      if (count <= minimum) continue;
      Layout.CellSymbol[cell] = TSymbol::None;
      if (Acceptable(PuzzleOf(Layout))) {
        --count;
      } else {
        Layout.CellSymbol[cell] = symbol;
      }
    }
    return true;
  }

  const TGenerateRequest& Request;
  TEngineControl Inner;
  TBudgetWatch Outer;
  TRandom Random;
  TLayout Layout;
  int Attempt = 0;  // attempts begun before this one
};

}  // namespace

int MinimumSymbols(int rows, int cols) {
  return static_cast<int>(std::lround(static_cast<double>(SampleSymbols) * rows * cols / SampleArea));
}

TGenerated GeneratePuzzle(const TGenerateRequest& request, const TEngineControl& control) {
  if (request.Rows < 1 || request.Cols < 1 || request.Rows > MaxBoardSize || request.Cols > MaxBoardSize ||
      request.Level < 1 || request.Level > MaxLevel) {
    return TGenerated{};
  }
  return TGeneration(request, control).Run();
}
