// The collection offered under 問題集: every problem has one solution at the level its
// file name tells, graded again by the engine, and looks hand-made.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

#include "cli/ProblemFile.h"
#include "engine/BoardAdapter.h"
#include "engine/Engine.h"
#include "engine/GeneratedName.h"
#include "engine/Layout.h"
#include "engine/LayoutFigures.h"

// The loop checks each file and also gathers counts. `problems` counts the files, `sizes` collects
// the distinct (rows, cols) pairs and `levels` the distinct levels, so the closing checks ask for
// at least 40 problems spread over exactly 4 sizes and 5 levels.
TEST(CollectionTest, EveryProblemHasOneSolutionAtTheLevelItsNameTells) {
  int problems = 0;
  std::set<std::pair<int, int>> sizes;
  std::set<int> levels;
  for (const auto& entry : std::filesystem::directory_iterator(PEROLANTH_COLLECTION)) {
    const std::string file = entry.path().filename().string();
    SCOPED_TRACE(file);
    const std::optional<TGenerateRequest> request = ParseGeneratedFileName(file);
    // ASSERT, not EXPECT: the rows, columns and level below are read from the parsed request, so
    // the test stops at the first file whose name does not parse.
    ASSERT_TRUE(request.has_value()) << "only generated problems belong in the collection";
    ++problems;
    sizes.insert({request->Rows, request->Cols});
    levels.insert(request->Level);
    std::unique_ptr<TBoard> board = ReadProblemFile(entry.path());
    const TProblemTopology puzzle = ReadPuzzle(*board);
    EXPECT_EQ(puzzle.Rows, request->Rows);
    EXPECT_EQ(puzzle.Cols, request->Cols);
    const TCheckResult result = CheckPuzzle(puzzle, TEngineControl{});
    // ASSERT ends the test here unless the count is One, so the level and layout figures are only
    // judged on a uniquely solved board.
    ASSERT_EQ(result.Count, TSolutionCount::One);
    EXPECT_EQ(result.Level, request->Level);
    // The layout must fit the limits the figures are measured against: no room larger than
    // MaxRoomCells, Ｓ and Ｇ at least FarEnoughApart for this board's size, and no triangle lines.
    const TLayoutFigures figures = MeasureLayout(puzzle);
    EXPECT_LE(figures.LargestRoom, MaxRoomCells);
    EXPECT_GE(figures.StartGoalDistance, FarEnoughApart(puzzle.Rows, puzzle.Cols));
    EXPECT_EQ(figures.TriangleLines, 0);
  }
  EXPECT_GE(problems, 40);
  EXPECT_EQ(sizes.size(), 4u);
  EXPECT_EQ(levels.size(), 5u);
}
