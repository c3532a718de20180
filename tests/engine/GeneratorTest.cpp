// Generated problems: one solution at exactly the requested level, the same problem
// for the same size, level and seed, and text the application reads back.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "EngineBoards.h"
#include "engine/BoardAdapter.h"
#include "engine/GeneratedName.h"
#include "engine/Generator.h"
#include "rules/PaintingVerdict.h"
#include "engine/Layout.h"
#include "engine/LayoutFigures.h"
#include "engine/Rules.h"
#include "files/ProblemText.h"
#include "presentation/MakingTexts.h"

namespace {

// The problem as the application would have it after reading the text.
TProblemTopology ReadBack(const std::string& text) {
  auto board = std::make_unique<TBoard>();
  TProblemText<TBoard> problem{*board};
  // A parse error fails the calling test here, yet the board is still read and returned, so the
  // caller's own checks report what differs.
  const auto error = ParseProblemText(TTextLines::FromText(text), false, problem);
  EXPECT_FALSE(error.has_value());
  return ReadPuzzle(*board);
}

}  // namespace

// Each level from 1 to 5 on a 10 x 10 board with seed 7 must read back to the same rooms and
// format to the same text, and the checker must find the generator's own solution at exactly that
// level.
TEST(GeneratorTest, EveryLevelGivesOneSolutionAtExactlyThatLevel) {
  for (int level = 1; level <= 5; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const TGenerated made = GeneratePuzzle(TGenerateRequest{10, 10, level, 7}, TEngineControl{});
    ASSERT_EQ(made.Outcome, TGenerateOutcome::Made);
    const std::string text = FormatPuzzleText(made.Puzzle);
    const TProblemTopology puzzle = ReadBack(text);
    EXPECT_EQ(puzzle.CellRoom, made.Puzzle.CellRoom);
    EXPECT_EQ(FormatPuzzleText(puzzle), text);
    const TCheckResult result = CheckPuzzle(puzzle, TEngineControl{});
    ASSERT_EQ(result.Count, TSolutionCount::One);
    EXPECT_EQ(result.Level, level);
    EXPECT_EQ(result.Solution, made.Solution);
  }
}

// Determinism: the same request twice gives identical text, while changing only the seed from 42
// to 43 must give different text.
TEST(GeneratorTest, SameRequestSameProblemOtherSeedOtherProblem) {
  const TGenerateRequest request{17, 17, 3, 42};
  const std::string first = FormatPuzzleText(GeneratePuzzle(request, TEngineControl{}).Puzzle);
  const std::string again = FormatPuzzleText(GeneratePuzzle(request, TEngineControl{}).Puzzle);
  TGenerateRequest other = request;
  other.Seed = 43;
  EXPECT_EQ(first, again);
  EXPECT_NE(first, FormatPuzzleText(GeneratePuzzle(other, TEngineControl{}).Puzzle));
}

// Over several seeds, rooms of the sizes a setter cuts, few symbols, ends far apart
// and no stripes of △.
TEST(GeneratorTest, ProblemsLookMadeByAPerson) {
  struct TRow {
    int Rows, Cols, Level;
  };
  // Three sizes, the largest 31 x 45, at levels 1 to 3, each generated with seeds 1 to 6.
  for (const TRow& row : {TRow{17, 17, 1}, TRow{17, 17, 3}, TRow{10, 10, 2}, TRow{31, 45, 3}}) {
    SCOPED_TRACE(std::to_string(row.Rows) + "x" + std::to_string(row.Cols) + " level " + std::to_string(row.Level));
    TLayoutFigures all;
    std::vector<int> symbols;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
      const TGenerated made = GeneratePuzzle(TGenerateRequest{row.Rows, row.Cols, row.Level, seed}, TEngineControl{});
      ASSERT_EQ(made.Outcome, TGenerateOutcome::Made);
      const TLayoutFigures figures = MeasureLayout(made.Puzzle);
      // These three limits hold for every single problem; the room statistics below are pooled
      // over the six seeds.
      EXPECT_GE(figures.StartGoalDistance, FarEnoughApart(row.Rows, row.Cols));
      EXPECT_LE(figures.LargestRoom, MaxRoomCells);
      EXPECT_EQ(figures.TriangleLines, 0);
      all.Rooms += figures.Rooms;
      all.Cells += figures.Cells;
      all.RoomsOfFiveOrMore += figures.RoomsOfFiveOrMore;
      all.SingleCellRooms += figures.SingleCellRooms;
      symbols.push_back(figures.Circles + figures.Triangles);
    }
    // Rooms and cells are summed over all six problems before MeanRoom is taken, so one odd
    // problem can pull the mean only so far.
    EXPECT_GE(all.MeanRoom(), 2.5);
    EXPECT_LE(all.MeanRoom(), 3.2);
    // Percentages kept in integers: at least 8 percent of rooms have five or more cells, so 200
    // rooms need at least 16 of them.
    EXPECT_GE(all.RoomsOfFiveOrMore * 100, all.Rooms * 8);
    // At most 20 percent single-cell rooms; for 200 rooms that allows 40.
    EXPECT_LE(all.SingleCellRooms * 100, all.Rooms * 20);
    std::sort(symbols.begin(), symbols.end());
    // The upper middle of the six sorted symbol counts, against 10 per 17 x 17 area scaled by
    // integer division: 10 x 10 allows 1000 / 289 = 3, and 31 x 45 allows 13950 / 289 = 48.
    EXPECT_LE(symbols[symbols.size() / 2], 10 * row.Rows * row.Cols / (17 * 17));
  }
}

// A board larger than 17 x 17 keeps the symbols of its earlier rounds of cutting
// until the end, where they must all be tried again.
TEST(GeneratorTest, NoSymbolCanGoWithTheProblemKeepingItsLevel) {
  // Three levels at 17 x 17 and one 31 x 45 board; the original level is checked first, so each
  // removal is compared with what the generator promised.
  for (const TGenerateRequest& request :
       {TGenerateRequest{17, 17, 1, 5}, TGenerateRequest{17, 17, 3, 5}, TGenerateRequest{17, 17, 5, 5},
        TGenerateRequest{31, 45, 5, 6}}) {
    SCOPED_TRACE(GeneratedFileName(request));
    const TGenerated made = GeneratePuzzle(request, TEngineControl{});
    ASSERT_EQ(made.Outcome, TGenerateOutcome::Made);
    const TProblemTopology& puzzle = made.Puzzle;
    const TCheckResult original = CheckPuzzle(puzzle, TEngineControl{});
    ASSERT_EQ(original.Level, request.Level);
    for (int cell = 0; cell < puzzle.CellCount(); ++cell) {
      const TMark symbol = puzzle.CellSymbol[cell];
      if (symbol != MarkCircle && symbol != MarkTriangle) continue;
      // Each ○ or △ is removed alone, keeping the rooms, and the rebuilt problem must not stay
      // uniquely solvable at the same or an easier level; one solution at a higher level still
      // passes.
      std::vector<TMark> symbols = puzzle.CellSymbol;
      symbols[cell] = MarkNone;
      const TProblemTopology fewer = BuildTopology(puzzle.Rows, puzzle.Cols, puzzle.CellRoom, std::move(symbols));
      const TCheckResult result = CheckPuzzle(fewer, TEngineControl{});
      EXPECT_FALSE(result.Count == TSolutionCount::One && result.Level <= original.Level) << DescribeCell(puzzle, cell);
    }
  }
}

// A stop requested before the call ends with OutOfBudget; a zero row count, or level 6 beyond the
// five levels, gives CouldNot without any stop.
TEST(GeneratorTest, StopEndsGenerationWithoutAProblem) {
  std::stop_source stop;
  stop.request_stop();
  TEngineControl control;
  control.Stop = stop.get_token();
  EXPECT_EQ(GeneratePuzzle(TGenerateRequest{17, 17, 3, 1}, control).Outcome, TGenerateOutcome::OutOfBudget);
  EXPECT_EQ(GeneratePuzzle(TGenerateRequest{0, 17, 3, 1}, TEngineControl{}).Outcome, TGenerateOutcome::CouldNot);
  EXPECT_EQ(GeneratePuzzle(TGenerateRequest{17, 17, 6, 1}, TEngineControl{}).Outcome, TGenerateOutcome::CouldNot);
}

TEST(GeneratorTest, ProgressMovesThroughThePhasesOfEachAttempt) {
  std::vector<TProgress> reports;
  TEngineControl control;
  control.Progress = [&reports](const TProgress& progress) { reports.push_back(progress); };
  ASSERT_EQ(GeneratePuzzle(TGenerateRequest{10, 10, 4, 7}, control).Outcome, TGenerateOutcome::Made);
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.front().Phase, TGenerationPhase::Layout);
  EXPECT_EQ(reports.back().Phase, TGenerationPhase::Grading);
  int reductions = 0;
  for (std::size_t k = 1; k < reports.size(); ++k) {
    const TProgress& before = reports[k - 1];
    const TProgress& now = reports[k];
    EXPECT_GE(now.Done, before.Done);
    if (now.Phase != TGenerationPhase::Reduction) continue;
    ++reductions;
    EXPECT_LT(now.PhaseDone, now.PhaseTotal);
    // Only consecutive reduction reports within the same overall step, past the first, must count
    // up by one; when Done changes or PhaseDone is zero the phase count may start afresh.
    if (before.Phase == TGenerationPhase::Reduction && before.Done == now.Done && now.PhaseDone > 0) {
      EXPECT_EQ(now.PhaseDone, before.PhaseDone + 1);
    }
  }
  EXPECT_GT(reductions, 1);
  for (const TProgress& progress : reports) EXPECT_FALSE(std::string(PhaseName(progress.Phase)).empty());
}

TEST(GeneratedNameTest, NamesTellSizeLevelAndSeed) {
  const TGenerateRequest request{31, 45, 4, 12};
  // Name shape: prefix, rows x cols, L and level, s and seed, then .txt; parsing it gives back all
  // four fields.
  EXPECT_EQ(GeneratedFileName(request), "perolanth-31x45-L4-s12.txt");
  const std::optional<TGenerateRequest> read = ParseGeneratedFileName("perolanth-31x45-L4-s12.txt");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->Rows, 31);
  EXPECT_EQ(read->Cols, 45);
  EXPECT_EQ(read->Level, 4);
  EXPECT_EQ(read->Seed, 12u);
  // Rejected: an extra suffix or extension, another name form, zero or 127 rows, level 6 or 0, a
  // negative or empty seed, a missing column count, and the empty string.
  for (const char* other : {"perolanth-31x45-L4-s12_Kotae.txt", "perolanth-31x45-L4-s12.txt.bak", "PerolanthG.txt",
                            "perolanth-0x45-L4-s1.txt", "perolanth-127x45-L4-s1.txt", "perolanth-31x45-L6-s1.txt",
                            "perolanth-31x45-L0-s1.txt", "perolanth-31x45-L4-s-1.txt", "perolanth-31x45-L4-s.txt",
                            "perolanth-31-L4-s1.txt", ""}) {
    EXPECT_FALSE(ParseGeneratedFileName(other).has_value()) << other;
  }
}
