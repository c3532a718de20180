// Two solutions built without search on open boards: both must be solutions by the
// full verdict and differ, the check must answer "several" within a few units of work
// per room, and a problem with one solution or none must never yield a pair.

#include <gtest/gtest.h>

#include <filesystem>

#include "EngineBoards.h"
#include "OpenBoards.h"
#include "SamplePuzzle.h"
#include "engine/Budget.h"
#include "engine/Engine.h"
#include "rules/PaintingVerdict.h"
#include "engine/QuickPair.h"

TEST(QuickPairTest, OpenBoardsAnswerSeveralWithinOnePassOverTheRooms) {
  struct TCase {
    int Size;
    TOpenRooms Rooms;
    TOpenSymbols Symbols;
  };
  const TCase cases[] = {
      {32, TOpenRooms::Cells, TOpenSymbols::Corners},
      {32, TOpenRooms::Cells, TOpenSymbols::CornersCirclesTriangles},
      {40, TOpenRooms::Cells, TOpenSymbols::Middle},
      {126, TOpenRooms::Cells, TOpenSymbols::Corners},
      {126, TOpenRooms::Cells, TOpenSymbols::Middle},
      {126, TOpenRooms::Cells, TOpenSymbols::CornersCirclesTriangles},
      // Growth here leaves branches of road beyond bush that only a joining room or
      // a room turned bush puts right.
      {64, TOpenRooms::Cells, TOpenSymbols::CornersCirclesTriangles},
      {64, TOpenRooms::Bricks, TOpenSymbols::Middle},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Size << " rooms " << static_cast<int>(c.Rooms) << " symbols "
                                    << static_cast<int>(c.Symbols));
    const TProblemTopology puzzle = OpenBoard(c.Size, c.Rooms, c.Symbols);
    // Trials and search as before spend more than four units per room on each of
    // these boards before they find two solutions.
    TEngineControl control;
    control.Budget.MaxNodes = 4 * puzzle.RoomCount();
    const TCheckResult result = CheckPuzzle(puzzle, control);
    ASSERT_EQ(result.Count, TSolutionCount::Several);
    EXPECT_TRUE(IsSolution(puzzle, result.Solution));
    EXPECT_TRUE(IsSolution(puzzle, result.OtherSolution));
    ASSERT_FALSE(result.DifferingRooms.empty());
    for (const int32_t room : result.DifferingRooms) {
      EXPECT_NE(result.Solution[room], result.OtherSolution[room]);
    }
  }
}

// A hint at the start of an open board needs no round of trials to know that the
// painting leads on, and no trial of a shade the pair or a room of it turned alone
// already shows: within four units per room it tells the step, or that there is none.
TEST(QuickPairTest, HintOnAnOpenBoardNeedsNoWholeRoundOfTrials) {
  for (const TOpenSymbols symbols : {TOpenSymbols::Corners, TOpenSymbols::CornersCirclesTriangles}) {
    const TProblemTopology puzzle = OpenBoard(32, TOpenRooms::Cells, symbols);
    const std::vector<uint8_t> painting(static_cast<std::size_t>(puzzle.RoomCount()) + 1, ColorEmpty);
    TEngineControl control;
    control.Budget.MaxNodes = 4 * puzzle.RoomCount();
    const THint hint = FindHint(puzzle, painting, control);
    EXPECT_TRUE(hint.Kind == THintKind::NoStep || hint.Kind == THintKind::Step) << static_cast<int>(hint.Kind);
  }
}

TEST(QuickPairTest, ProblemsWithOneSolutionOrNoneYieldNoPair) {
  const TProblemTopology problems[] = {
      SamplePuzzle(),
      ReadPuzzleFile(std::filesystem::path(PEROLANTH_ENGINE_CORPUS) / "perolanth-17x17-L5-s1.txt"),
      // Ｓ and Ｇ side by side and nothing else.
      DrawPuzzle({"Sg"}, {"SG"}),
      // A △ between Ｓ and Ｇ in a single row: no solution.
      DrawPuzzle({"Sxg"}, {"SxG"}),
  };
  for (const TProblemTopology& puzzle : problems) {
    TEngineControl control;
    TBudgetWatch watch(control);
    EXPECT_FALSE(FindQuickPair(puzzle, {}, watch).has_value());
    EXPECT_NE(CheckPuzzle(puzzle, TEngineControl{}).Count, TSolutionCount::Several);
  }
}
