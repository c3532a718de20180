// Generated problems: one solution at exactly the requested level, the same problem
// for the same size, level and seed, and text the application reads back.

#include <gtest/gtest.h>

#include <memory>

#include "EngineBoards.h"
#include "engine/BoardAdapter.h"
#include "engine/Generator.h"
#include "engine/PaintingVerdict.h"
#include "files/ProblemText.h"

namespace {

// The problem as the application would have it after reading the text.
TPuzzle ReadBack(const std::string& text) {
  auto board = std::make_unique<TBoard>();
  TProblemText<TBoard> problem{*board};
  const auto error = ParseProblemText(TTextLines::FromText(text), false, problem);
  EXPECT_FALSE(error.has_value());
  return ReadPuzzle(*board);
}

int Count(const TPuzzle& puzzle, TSymbol symbol) {
  int count = 0;
  for (const TSymbol s : puzzle.CellSymbol) count += s == symbol;
  return count;
}

}  // namespace

TEST(GeneratorTest, EveryLevelGivesOneSolutionAtExactlyThatLevel) {
  for (int level = 1; level <= 5; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const TGenerated made = GeneratePuzzle(TGenerateRequest{10, 10, level, 7}, TEngineControl{});
    ASSERT_EQ(made.Outcome, TGenerateOutcome::Made);
    const std::string text = FormatPuzzleText(made.Puzzle);
    const TPuzzle puzzle = ReadBack(text);
    EXPECT_EQ(puzzle.CellRoom, made.Puzzle.CellRoom);
    EXPECT_EQ(FormatPuzzleText(puzzle), text);
    const TCheckResult result = CheckPuzzle(puzzle, TEngineControl{});
    ASSERT_EQ(result.Count, TSolutionCount::One);
    EXPECT_EQ(result.Level, level);
    EXPECT_EQ(result.Solution, made.Solution);
  }
}

TEST(GeneratorTest, SameRequestSameProblemOtherSeedOtherProblem) {
  const TGenerateRequest request{17, 17, 3, 42};
  const std::string first = FormatPuzzleText(GeneratePuzzle(request, TEngineControl{}).Puzzle);
  const std::string again = FormatPuzzleText(GeneratePuzzle(request, TEngineControl{}).Puzzle);
  TGenerateRequest other = request;
  other.Seed = 43;
  EXPECT_EQ(first, again);
  EXPECT_NE(first, FormatPuzzleText(GeneratePuzzle(other, TEngineControl{}).Puzzle));
}

TEST(GeneratorTest, ProblemLooksMadeByAPerson) {
  const TGenerated made = GeneratePuzzle(TGenerateRequest{17, 17, 3, 5}, TEngineControl{});
  ASSERT_EQ(made.Outcome, TGenerateOutcome::Made);
  const TPuzzle& puzzle = made.Puzzle;
  EXPECT_GE(Count(puzzle, TSymbol::Circle), 5);
  EXPECT_GE(Count(puzzle, TSymbol::Triangle), 5);
  int smallRooms = 0;
  for (int room = 0; room < puzzle.RoomCount(); ++room) {
    const int size = puzzle.RoomCellStart[room + 1] - puzzle.RoomCellStart[room];
    EXPECT_LE(size, 5);
    smallRooms += size == 2 || size == 3;
  }
  EXPECT_GT(smallRooms * 2, puzzle.RoomCount());
  const int rows = std::abs(puzzle.RowOf(puzzle.StartCell) - puzzle.RowOf(puzzle.GoalCell));
  const int cols = std::abs(puzzle.ColOf(puzzle.StartCell) - puzzle.ColOf(puzzle.GoalCell));
  EXPECT_GE(rows + cols, 8);

  // No ○ or △ beyond the minimum can go with the problem keeping its level.
  const TCheckResult original = CheckPuzzle(puzzle, TEngineControl{});
  for (int cell = 0; cell < puzzle.CellCount(); ++cell) {
    const TSymbol symbol = puzzle.CellSymbol[cell];
    if (symbol != TSymbol::Circle && symbol != TSymbol::Triangle) continue;
    if (Count(puzzle, symbol) <= MinimumSymbols(17, 17)) continue;
    TPuzzle fewer = puzzle;
    fewer.CellSymbol[cell] = TSymbol::None;
    CompletePuzzle(fewer);
    const TCheckResult result = CheckPuzzle(fewer, TEngineControl{});
    EXPECT_FALSE(result.Count == TSolutionCount::One && result.Level <= original.Level) << DescribeCell(puzzle, cell);
  }
}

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
    if (before.Phase == TGenerationPhase::Reduction && before.Done == now.Done && now.PhaseDone > 0) {
      EXPECT_EQ(now.PhaseDone, before.PhaseDone + 1);
    }
  }
  EXPECT_GT(reductions, 1);
  for (const TProgress& progress : reports) EXPECT_FALSE(std::string(PhaseName(progress.Phase)).empty());
}
