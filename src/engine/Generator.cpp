#include "engine/Generator.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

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
// Rounds of cutting rooms in two, at most, to make a layout hard enough for its
// level, in the first half of the attempts.
constexpr int MaxSplits = 24;
constexpr int SampleArea = 17 * 17;
// Open rooms weighed for each clue.
constexpr int SpreadDraws = 4;

// A room cut in two: the part cut off and the room it left.
struct TSplit {
  int32_t Part;
  int32_t Rest;
};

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
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
      if (!Outer.TimeLeft()) {
        made.Outcome = TGenerateOutcome::OutOfBudget;
        return made;
      }
      made.Attempts = attempt + 1;
      AttemptsBegun = attempt;
      // Later attempts may cut more rooms: smaller rooms than a setter's rather than
      // no problem at all.
      if (!Attempt(attempt < MaxAttempts / 2 ? MaxSplits : 2 * MaxSplits)) continue;
      made.Outcome = TGenerateOutcome::Made;
      made.Puzzle = PuzzleOf(Layout);
      made.Solution = PlannedShades(Layout, made.Puzzle);
      return made;
    }
    made.Outcome = Outer.Exhausted() ? TGenerateOutcome::OutOfBudget : TGenerateOutcome::CouldNot;
    return made;
  }

 private:
  bool Attempt(int maxSplits) {
    ReportPhase(TGenerationPhase::Layout);
    if (!DrawLayout(Random, Request.Rows, Request.Cols, Layout)) return false;
    if (!AddCluesUntilDeducible() || !Minimise()) return false;
    // A layout whose rooms leave too little open even without symbols is made harder
    // by cutting rooms in two, round by round, as often as that takes. A cut that was
    // not needed goes back afterwards for little, so a round cuts four rooms for each
    // area of a 17 x 17 board in it. On a larger board the symbols that earlier rounds
    // needed stay while the rounds go on (trying them all again every round cost most
    // of the time there) and are all tried again at the end; a small board has few,
    // and keeping them would leave it too easy more often.
    const int cutsPerRound = std::max(1, 4 * Request.Rows * Request.Cols / SampleArea);
    const bool keepSymbols = Request.Rows * Request.Cols > SampleArea;
    Splits.clear();
    for (int round = 0; TooEasy(PuzzleOf(Layout)); ++round) {
      if (round == maxSplits || !CutRound(cutsPerRound, keepSymbols)) return false;
    }
    return Splits.empty() || (RejoinSplits() && Minimise());
  }

  // Cuts rooms, places the clues that the cuts call for and takes away the symbols
  // that the problem can do without (with keepSymbols, only the new ones); false when
  // no room is left to cut or the cuts leave open rooms that take no clue.
  bool CutRound(int cuts, bool keepSymbols) {
    for (int cut = 0; cut < cuts; ++cut)
      if (!SplitRoom()) return false;
    const std::vector<TMark> kept = Layout.CellSymbol;
    return AddCluesUntilDeducible() && Minimise(keepSymbols ? &kept : nullptr);
  }

  // Most cuts only led the way to the ones that made the layout hard enough: they are
  // taken back, last first, where the problem keeps its level without them. A run of
  // cuts goes back whole when the problem keeps its level, and is halved otherwise,
  // down to single cuts: most cuts go back, so this asks far fewer times than one cut
  // at a time. Symbols that the rejoined rooms make needless go afterwards; taking
  // symbols away never makes a problem easier.
  bool RejoinSplits() {
    const std::vector<TSplit> lastFirst(Splits.rbegin(), Splits.rend());
    return RejoinRun(lastFirst, 0, lastFirst.size());
  }

  bool RejoinRun(const std::vector<TSplit>& splits, std::size_t begin, std::size_t end) {
    if (!Outer.TimeLeft()) return false;
    const std::vector<int32_t> before = Layout.CellRoom;
    bool joined = false;
    for (std::size_t k = begin; k < end; ++k) joined = Rejoin(splits[k]) || joined;
    if (!joined) return true;
    // The grade first: a run that makes the problem too easy is refused without
    // proving it unique, the dearer check on a hard problem.
    const TProblemTopology puzzle = PuzzleOf(Layout);
    if (FindDefect(puzzle) == TBoardDefect::None && !TooEasy(puzzle) && Acceptable(puzzle)) return true;
    Layout.CellRoom = before;
    if (end - begin == 1) return true;
    const std::size_t middle = begin + (end - begin) / 2;
    return RejoinRun(splits, begin, middle) && RejoinRun(splits, middle, end);
  }

  // Joins the part cut off back to the room it left; false when that would make a
  // room too large, or when a later cut that stayed took the cells the part touched
  // (joined to what is left, it would make a room in two pieces).
  bool Rejoin(const TSplit& split) {
    int joined = 0;
    for (const int32_t room : Layout.CellRoom) joined += room == split.Part || room == split.Rest;
    if (joined > MaxRoomCells) return false;
    std::vector<int32_t> part;
    for (int cell = 0; cell < static_cast<int>(Layout.CellRoom.size()); ++cell)
      if (Layout.CellRoom[cell] == split.Part) part.push_back(cell);
    if (!Touches(part, split.Rest)) return false;
    for (const int cell : part) Layout.CellRoom[cell] = split.Rest;
    return true;
  }

  // For levels 1 to 4 the deductions of that level must paint every room; level 5
  // needs one solution, found by search.
  bool Acceptable(const TProblemTopology& puzzle) {
    if (FindDefect(puzzle) != TBoardDefect::None) return false;
    TBudgetWatch watch(Inner);
    if (Request.Level <= 4) return DeducibleAt(puzzle, Request.Level, watch);
    TSolver solver(puzzle);
    return solver.Start() && CountToTwo(solver, watch).Count == TSolutionCount::One;
  }

  void ReportPhase(TGenerationPhase phase, int done = 0, int total = 0) {
    Outer.Report(TProgress{Outer.Nodes(), AttemptsBegun, MaxAttempts, phase, done, total});
  }

  bool TooEasy(const TProblemTopology& puzzle) {
    ReportPhase(TGenerationPhase::Grading);
    if (Request.Level <= 1) return false;
    TBudgetWatch watch(Inner);
    // Deductions cut short by the budget prove nothing: the layout counts as too easy
    // rather than a problem being called harder than it is.
    return DeducibleAt(puzzle, Request.Level - 1, watch) || watch.Exhausted();
  }

  std::vector<std::vector<int32_t>> RoomCells() const {
    int rooms = 0;
    for (const int32_t room : Layout.CellRoom) rooms = std::max(rooms, room + 1);
    std::vector<std::vector<int32_t>> cells(static_cast<std::size_t>(rooms));
    for (int cell = 0; cell < static_cast<int>(Layout.CellRoom.size()); ++cell) cells[Layout.CellRoom[cell]].push_back(cell);
    return cells;
  }

  bool HasSymbol(const std::vector<int32_t>& cells) const {
    return std::any_of(cells.begin(), cells.end(), [this](int cell) { return Layout.CellSymbol[cell] != MarkNone; });
  }

  bool IsTriangle(int row, int col) const {
    return row >= 0 && col >= 0 && row < Request.Rows && col < Request.Cols &&
           Layout.CellSymbol[row * Request.Cols + col] == MarkTriangle;
  }

  // Whether a △ on the cell would stand third in a line of neighbouring △, which
  // reads as a stripe rather than a clue.
  bool CompletesTriangleLine(int cell) const {
    const int r = cell / Request.Cols;
    const int c = cell % Request.Cols;
    for (const auto& [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}}) {
      int run = 1;
      for (int k = 1; IsTriangle(r + k * dr, c + k * dc); ++k) ++run;
      for (int k = 1; IsTriangle(r - k * dr, c - k * dc); ++k) ++run;
      if (run >= 3) return true;
    }
    return false;
  }

  // A ○ on a cell of the planned path or a △ on a road cell off it; false when the
  // room offers no place for the kind.
  bool PlaceSymbol(const std::vector<int32_t>& cells, TMark symbol) {
    std::vector<int32_t> places;
    for (const int cell : cells) {
      if (Layout.Road[cell] && Layout.CellSymbol[cell] == MarkNone &&
          (Layout.OnPath[cell] != 0) == (symbol == MarkCircle) &&
          (symbol != MarkTriangle || !CompletesTriangleLine(cell))) {
        places.push_back(cell);
      }
    }
    if (places.empty()) return false;
    Layout.CellSymbol[places[Random.Below(static_cast<int>(places.size()))]] = symbol;
    return true;
  }

  // The cells' distance to the nearest symbol, rows apart plus columns apart.
  int DistanceToSymbols(const std::vector<int32_t>& cells) const {
    int nearest = Request.Rows + Request.Cols;
    for (int other = 0; other < static_cast<int>(Layout.CellSymbol.size()); ++other) {
      if (Layout.CellSymbol[other] == MarkNone) continue;
      for (const int cell : cells) {
        nearest = std::min(nearest, std::abs(cell / Request.Cols - other / Request.Cols) +
                                        std::abs(cell % Request.Cols - other % Request.Cols));
      }
    }
    return nearest;
  }

  // Of a few open rooms drawn at random, the one farthest from the symbols, so that
  // the clues spread over the board.
  int SpreadRoom(const std::vector<int32_t>& open, const std::vector<std::vector<int32_t>>& rooms,
                 const TProblemTopology& puzzle) {
    int best = -1;
    int bestDistance = -1;
    for (int draw = 0; draw < SpreadDraws; ++draw) {
      const int room = open[Random.Below(static_cast<int>(open.size()))];
      const int distance = DistanceToSymbols(rooms[Layout.CellRoom[puzzle.RoomCells[puzzle.RoomCellStart[room]]]]);
      if (distance > bestDistance) {
        best = room;
        bestDistance = distance;
      }
    }
    return best;
  }

  // The cells on the far side of the contact from `from` to `cut` inside the room:
  // a room is a tree of cells, so they hang together, and so do the others.
  std::vector<int32_t> PartBeyond(int from, int cut) const {
    const int room = Layout.CellRoom[from];
    std::vector<int32_t> part{cut};
    for (std::size_t head = 0; head < part.size(); ++head) {
      for (const int next : CellsBeside(part[head])) {
        if (Layout.CellRoom[next] != room || next == from || std::find(part.begin(), part.end(), next) != part.end()) {
          continue;
        }
        part.push_back(next);
      }
    }
    return part;
  }

  // Cuts a room in two halves as even as its shape allows: a room of three or four
  // cells when there is one, so that the long rooms stay.
  bool SplitRoom() {
    const auto rooms = RoomCells();
    std::vector<int32_t> middling;
    std::vector<int32_t> other;
    for (int room = 0; room < static_cast<int>(rooms.size()); ++room) {
      const std::size_t size = rooms[room].size();
      if (HasSymbol(rooms[room]) || size < 2) continue;
      (size == 3 || size == 4 ? middling : other).push_back(room);
    }
    const std::vector<int32_t>& from = middling.empty() ? other : middling;
    if (from.empty()) return false;
    const std::vector<int32_t>& cells = rooms[from[Random.Below(static_cast<int>(from.size()))]];
    const int size = static_cast<int>(cells.size());
    std::vector<int32_t> best;
    for (const int cell : cells) {
      for (const int next : CellsBeside(cell)) {
        if (Layout.CellRoom[next] != Layout.CellRoom[cell] || next < cell) continue;
        std::vector<int32_t> part = PartBeyond(cell, next);
        if (best.empty() || std::abs(2 * static_cast<int>(part.size()) - size) < std::abs(2 * static_cast<int>(best.size()) - size)) {
          best = std::move(part);
        }
      }
    }
    if (best.empty()) return false;
    Splits.push_back(TSplit{static_cast<int32_t>(rooms.size()), Layout.CellRoom[best[0]]});
    for (const int cell : best) Layout.CellRoom[cell] = static_cast<int32_t>(rooms.size());
    return true;
  }

  bool Touches(const std::vector<int32_t>& cells, int32_t room) const {
    return std::any_of(cells.begin(), cells.end(), [this, room](int cell) {
      const std::vector<int32_t> beside = CellsBeside(cell);
      return std::any_of(beside.begin(), beside.end(), [this, room](int next) { return Layout.CellRoom[next] == room; });
    });
  }

  std::vector<int32_t> CellsBeside(int cell) const {
    const int r = cell / Request.Cols;
    const int c = cell % Request.Cols;
    std::vector<int32_t> beside;
    if (r > 0) beside.push_back(cell - Request.Cols);
    if (c > 0) beside.push_back(cell - 1);
    if (c + 1 < Request.Cols) beside.push_back(cell + 1);
    if (r + 1 < Request.Rows) beside.push_back(cell + Request.Cols);
    return beside;
  }

  bool PlaceClue(const std::vector<int32_t>& cells) {
    const TMark first = Random.Chance(50) ? MarkCircle : MarkTriangle;
    return PlaceSymbol(cells, first) || PlaceSymbol(cells, first == MarkCircle ? MarkTriangle : MarkCircle);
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
      const TProblemTopology puzzle = PuzzleOf(Layout);
      if (FindDefect(puzzle) != TBoardDefect::None) return false;
      TBudgetWatch watch(Inner);
      if (DeducibleAt(puzzle, level, watch, &deduced)) return true;
      if (deduced.size() != static_cast<std::size_t>(puzzle.RoomCount()) + 1) return false;
      const std::vector<uint8_t> planned = PlannedShades(Layout, puzzle);
      std::vector<int32_t> road;
      std::vector<int32_t> bush;
      for (int room = 1; room <= puzzle.RoomCount(); ++room) {
        if (deduced[room] == ColorEmpty) (planned[room] == ColorRoad ? road : bush).push_back(room);
      }
      const auto rooms = RoomCells();
      if (!road.empty()) {
        const int clues = 1 + static_cast<int>(road.size()) / 8;
        bool placed = false;
        for (int k = 0; k < clues; ++k) {
          const int room = SpreadRoom(road, rooms, puzzle);
          placed = PlaceClue(rooms[Layout.CellRoom[puzzle.RoomCells[puzzle.RoomCellStart[room]]]]) || placed;
        }
        // Open road rooms that take no clue (every place would end a line of △)
        // leave this layout to the next attempt.
        if (!placed) return false;
        continue;
      }
      if (bush.empty() || !MergeBushRoom(puzzle, bush[Random.Below(static_cast<int>(bush.size()))], rooms)) return false;
    }
  }

  // rooms: the layout's rooms as RoomCells() gives them.
  bool MergeBushRoom(const TProblemTopology& puzzle, int room, const std::vector<std::vector<int32_t>>& rooms) {
    const int cell = puzzle.RoomCells[puzzle.RoomCellStart[room]];
    const int own = Layout.CellRoom[cell];
    for (int k = puzzle.NeighbourStart[room]; k < puzzle.NeighbourStart[room + 1]; ++k) {
      const int other = Layout.CellRoom[puzzle.RoomCells[puzzle.RoomCellStart[puzzle.NeighbourRooms[k]]]];
      if (Layout.Road[rooms[other][0]]) continue;
      if (static_cast<int>(rooms[own].size() + rooms[other].size()) > MaxRoomCells) continue;
      for (const int member : rooms[own]) Layout.CellRoom[member] = other;
      return true;
    }
    return false;
  }

  // Takes away every ○ and △ that the problem can do without, or only those that
  // are not as in `kept`; false when the budget ran out before all were tried.
  bool Minimise(const std::vector<TMark>* kept = nullptr) {
    std::vector<int32_t> symbols;
    for (int cell = 0; cell < static_cast<int>(Layout.CellSymbol.size()); ++cell) {
      const TMark symbol = Layout.CellSymbol[cell];
      if (kept && (*kept)[cell] == symbol) continue;
      if (symbol == MarkCircle || symbol == MarkTriangle) symbols.push_back(cell);
    }
    for (int k = static_cast<int>(symbols.size()) - 1; k > 0; --k) std::swap(symbols[k], symbols[Random.Below(k + 1)]);
    for (std::size_t tried = 0; tried < symbols.size(); ++tried) {
      const int cell = symbols[tried];
      ReportPhase(TGenerationPhase::Reduction, static_cast<int>(tried), static_cast<int>(symbols.size()));
      if (!Outer.TimeLeft()) return false;
      const TMark symbol = Layout.CellSymbol[cell];
      Layout.CellSymbol[cell] = MarkNone;
      if (!Acceptable(PuzzleOf(Layout))) Layout.CellSymbol[cell] = symbol;
    }
    return true;
  }

  const TGenerateRequest& Request;
  TEngineControl Inner;
  TBudgetWatch Outer;
  TRandom Random;
  TLayout Layout;
  std::vector<TSplit> Splits;  // the rooms cut in two in this attempt
  int AttemptsBegun = 0;
};

}  // namespace

TGenerated GeneratePuzzle(const TGenerateRequest& request, const TEngineControl& control) {
  if (request.Rows < 1 || request.Cols < 1 || request.Rows > MaxBoardSize || request.Cols > MaxBoardSize ||
      request.Level < 1 || request.Level > MaxLevel) {
    return TGenerated{};
  }
  return TGeneration(request, control).Run();
}
