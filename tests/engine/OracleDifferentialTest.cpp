// The engine's count of solutions (none, one, two or more) held to the SAT oracle's
// on random boards from 1×2 to 17×17: walls at random or rooms grown at random, one
// Ｓ and one Ｇ, and ○ and △
// either at random or taken from a solution of the board with Ｓ and Ｇ alone (○ on its
// path, △ on its other road), which makes boards of one solution common on every
// size. The run is short here; PEROLANTH_ORACLE_BOARDS=N asks for N boards and
// PEROLANTH_ORACLE_SEED=K for other ones, and the figures per size are printed.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "SatOracle.h"
#include "engine/BoardAdapter.h"
#include "engine/Engine.h"

namespace {

// The sanitizer build runs a tenth of it.
#ifndef PEROLANTH_ORACLE_SHORT_RUN
#define PEROLANTH_ORACLE_SHORT_RUN 1200
#endif
// From this many boards on, every size must have met every answer.
constexpr int BoardsForEveryAnswer = 600;

// What the engine may spend on one board: an answer it cannot give within that is
// counted and shown, not taken for a wrong one.
constexpr int64_t EngineNodes = 20000;
constexpr int ShownUndecided = 3;  // of each size

struct TSizeBand {
  const char* Name;
  int MinSide;
  int MaxSide;
  double GrownRooms;   // the chance of rooms grown without a ring, else walls at random
  double FewestMarks;  // the least share of a solution's road cells given a symbol
};

// Small boards get the most draws: they reach every corner of the rules fastest. On
// larger ones walls at random leave some room holding a ring of its own cells, which
// no colour can take, on most boards: their rooms are mostly grown.
constexpr TSizeBand Bands[] = {{"1-6", 1, 6, 0.5, 0.2}, {"7-11", 7, 11, 0.8, 0.5}, {"12-17", 12, 17, 0.9, 0.7}};
constexpr int BandDraws[] = {6, 3, 1};

struct TBandTally {
  int Boards = 0;
  int Counts[3] = {0, 0, 0};  // by the oracle: none, one, two or more
  int SymbolRings = 0;        // refused by both as symbol rooms closing a ring
  int Undecided = 0;
  int Disagreements = 0;
  double EngineSeconds = 0;
  double OracleSeconds = 0;
};

int FromEnvironment(const char* name, int otherwise) {
  const char* asked = std::getenv(name);
  return asked != nullptr ? std::atoi(asked) : otherwise;
}

double SecondsSince(std::chrono::steady_clock::time_point begin) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

class TBoardDrawer {
 public:
  explicit TBoardDrawer(uint32_t seed) : Random(seed) {}

  // Rooms, Ｓ and Ｇ in two cells, no other symbol yet; a band's size.
  void DrawRooms(const TSizeBand& band, TBoard& board) {
    std::uniform_int_distribution<int> side(band.MinSide, band.MaxSide);
    board.RowCount = static_cast<uint8_t>(side(Random));
    board.ColCount = static_cast<uint8_t>(std::max(2, side(Random)));
    board.ClearBoard();
    if (Chance() < band.GrownRooms) {
      GrowRooms(board);
    } else {
      const double wallChance = 0.4 + 0.55 * Chance();
      for (int i = 1; i < 2 * board.RowCount; ++i) {
        for (int j = 1; j < 2 * board.ColCount; ++j) {
          if ((i + j) % 2 == 1 && Chance() < wallChance) board.Lattice(i, j).Kind = KindThick;
        }
      }
    }
    const int cells = board.RowCount * board.ColCount;
    std::uniform_int_distribution<int> cellOf(0, cells - 1);
    const int start = cellOf(Random);
    int goal = cellOf(Random);
    while (goal == start) goal = cellOf(Random);
    MarkCell(board, start, MarkStart);
    MarkCell(board, goal, MarkGoal);
  }

  void ScatterSymbols(TBoard& board) {
    const double density = 0.1 * Chance();
    for (int cell = 0; cell < board.RowCount * board.ColCount; ++cell) {
      if (MarkOf(board, cell) == MarkNone && Chance() < density) {
        MarkCell(board, cell, Chance() < 0.5 ? MarkCircle : MarkTriangle);
      }
    }
  }

  // ○ on some cells of the solution's path, △ on some of its other road cells.
  void SymbolsFromSolution(const TSizeBand& band, const TProblemTopology& puzzle, const TOracleSolution& solution,
                           TBoard& board) {
    const double density = band.FewestMarks + (1 - band.FewestMarks) * Chance();
    std::vector<uint8_t> onPath(static_cast<std::size_t>(puzzle.CellCount()), 0);
    for (const int32_t cell : solution.Path) onPath[cell] = 1;
    for (int cell = 0; cell < puzzle.CellCount(); ++cell) {
      if (MarkOf(board, cell) != MarkNone || solution.Shades[puzzle.CellRoom[cell]] != ColorRoad) continue;
      if (Chance() < density) MarkCell(board, cell, onPath[cell] ? MarkCircle : MarkTriangle);
    }
  }

  bool Chance(double p) { return Chance() < p; }

 private:
  // Rooms grown from random cells to random sizes, a cell joining a room only where it
  // touches it once, so that no room holds a ring of its own cells.
  void GrowRooms(TBoard& board) {
    const int rows = board.RowCount;
    const int cols = board.ColCount;
    std::vector<int> room(static_cast<std::size_t>(rows * cols), -1);
    const int largest = std::uniform_int_distribution<int>(2, 6)(Random);
    auto roomNeighbours = [&](int cell, int of, auto f) {
      const int r = cell / cols;
      const int c = cell % cols;
      int count = 0;
      for (const int next : {r > 0 ? cell - cols : -1, c > 0 ? cell - 1 : -1, c + 1 < cols ? cell + 1 : -1,
                             r + 1 < rows ? cell + cols : -1}) {
        if (next < 0) continue;
        count += room[next] == of;
        f(next);
      }
      return count;
    };
    for (int seed = 0; seed < rows * cols; ++seed) {
      if (room[seed] >= 0) continue;
      room[seed] = seed;
      std::vector<int> frontier{seed};
      const int size = std::uniform_int_distribution<int>(1, largest)(Random);
      for (int members = 1; members < size && !frontier.empty();) {
        const std::size_t pick = std::uniform_int_distribution<std::size_t>(0, frontier.size() - 1)(Random);
        const int from = frontier[pick];
        std::vector<int> free;
        roomNeighbours(from, seed, [&](int next) {
          if (room[next] < 0 && roomNeighbours(next, seed, [](int) {}) == 1) free.push_back(next);
        });
        if (free.empty()) {
          frontier.erase(frontier.begin() + static_cast<std::ptrdiff_t>(pick));
          continue;
        }
        const int cell = free[std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(Random)];
        room[cell] = seed;
        frontier.push_back(cell);
        ++members;
      }
    }
    for (int cell = 0; cell < rows * cols; ++cell) {
      const int r = cell / cols + 1;
      const int c = cell % cols + 1;
      if (c < cols && room[cell + 1] != room[cell]) board.Lattice(2 * r - 1, 2 * c).Kind = KindThick;
      if (r < rows && room[cell + cols] != room[cell]) board.Lattice(2 * r, 2 * c - 1).Kind = KindThick;
    }
  }

  double Chance() { return std::uniform_real_distribution<double>(0.0, 1.0)(Random); }
  static TLatticeSite& CellOf(TBoard& board, int cell) { return board.Cell(cell / board.ColCount + 1, cell % board.ColCount + 1); }
  static TMark MarkOf(TBoard& board, int cell) { return CellOf(board, cell).Mark; }
  static void MarkCell(TBoard& board, int cell, TMark mark) { CellOf(board, cell).Mark = mark; }

  std::mt19937 Random;
};

const char* CountName(int solutions) { return solutions == 0 ? "none" : solutions == 1 ? "one" : "two or more"; }

int EngineSolutions(TSolutionCount count) {
  return count == TSolutionCount::None ? 0 : count == TSolutionCount::One ? 1 : count == TSolutionCount::Several ? 2 : -1;
}

// Compares the two on one board; a disagreement is reported with the board's text.
void Compare(const TProblemTopology& puzzle, TBandTally& tally) {
  auto begin = std::chrono::steady_clock::now();
  TSatOracle judge(puzzle);
  const bool symbolRing = judge.SymbolRoomsCloseRing();
  const TOracleCount expected = symbolRing ? TOracleCount{} : CountSolutions(puzzle);
  tally.OracleSeconds += SecondsSince(begin);
  begin = std::chrono::steady_clock::now();
  TEngineControl control;
  control.Budget.MaxNodes = EngineNodes;
  const TCheckResult result = CheckPuzzle(puzzle, control);
  tally.EngineSeconds += SecondsSince(begin);
  ++tally.Boards;

  std::string wrong;
  if (result.Count == TSolutionCount::Undetermined) {
    if (++tally.Undecided <= ShownUndecided) {
      std::printf("undecided by the engine, %s by the oracle:\n%s", CountName(expected.Solutions), FormatPuzzleText(puzzle).c_str());
    }
  } else if (symbolRing || result.Count == TSolutionCount::Refused) {
    tally.SymbolRings += symbolRing;
    if (!symbolRing || result.Defect != TBoardDefect::SymbolRing) wrong = "only one of them refuses it";
  } else {
    ++tally.Counts[expected.Solutions];
    const int found = EngineSolutions(result.Count);
    if (found != expected.Solutions) {
      wrong = std::string("oracle ") + CountName(expected.Solutions) + ", engine " + CountName(found);
    } else if (found == 1 && result.Solution != expected.Found[0].Shades) {
      wrong = "their one solution differs";
    } else if (found == 2 && (result.Solution == result.OtherSolution || !judge.Accepts(result.Solution) ||
                              !TSatOracle(puzzle).Accepts(result.OtherSolution))) {
      wrong = "the engine's two solutions are not two solutions";
    }
  }
  if (wrong.empty()) return;
  ++tally.Disagreements;
  ADD_FAILURE() << wrong << " on this board:\n" << FormatPuzzleText(puzzle);
}

}  // namespace

TEST(OracleDifferentialTest, EngineCountsWhatTheOracleCountsOnRandomBoards) {
  std::mt19937 seeds(static_cast<uint32_t>(FromEnvironment("PEROLANTH_ORACLE_SEED", 20261218)));
  auto board = std::make_unique<TBoard>();
  TBandTally tallies[std::size(Bands)];
  const int boards = FromEnvironment("PEROLANTH_ORACLE_BOARDS", PEROLANTH_ORACLE_SHORT_RUN);
  int drawn = 0;
  for (int round = 0; drawn < boards; ++round) {
    for (std::size_t band = 0; band < std::size(Bands) && drawn < boards; ++band) {
      for (int draw = 0; draw < BandDraws[band] && drawn < boards; ++draw) {
        TBoardDrawer drawer(seeds());
        const bool scattered = drawer.Chance(0.3);
        TProblemTopology puzzle;
        // Rooms are drawn again, a few times, until Ｓ and Ｇ alone have a solution.
        for (int attempt = 0; attempt < 20; ++attempt) {
          drawer.DrawRooms(Bands[band], *board);
          puzzle = ReadPuzzle(*board);
          if (!puzzle.Analysis.Ok) continue;
          if (scattered) {
            drawer.ScatterSymbols(*board);
            break;
          }
          if (const auto solution = TSatOracle(puzzle).FindSolution()) {
            drawer.SymbolsFromSolution(Bands[band], puzzle, *solution, *board);
            break;
          }
        }
        puzzle = ReadPuzzle(*board);
        if (!puzzle.Analysis.Ok) continue;
        ++drawn;
        Compare(puzzle, tallies[band]);
        if (tallies[band].Disagreements > 5) FAIL() << "too many disagreements";
      }
    }
  }
  std::printf("%-8s %7s %7s %7s %7s %7s %9s %9s %9s\n", "sides", "boards", "none", "one", "several", "rings",
              "undecided", "engine s", "oracle s");
  for (std::size_t band = 0; band < std::size(Bands); ++band) {
    const TBandTally& t = tallies[band];
    std::printf("%-8s %7d %7d %7d %7d %7d %9d %9.1f %9.1f\n", Bands[band].Name, t.Boards, t.Counts[0], t.Counts[1],
                t.Counts[2], t.SymbolRings, t.Undecided, t.EngineSeconds, t.OracleSeconds);
    // Each size must meet every answer, or the comparison proves little there.
    if (boards >= BoardsForEveryAnswer) {
      for (const int count : t.Counts) EXPECT_GT(count, 0) << "sides " << Bands[band].Name;
    }
  }
}
