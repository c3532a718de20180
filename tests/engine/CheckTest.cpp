// Checking problems: the answer, the level, the differing rooms, the budget, and the
// boards that are not problems.

#include <gtest/gtest.h>

#include <stop_token>

#include "EngineBoards.h"
#include "SamplePuzzle.h"
#include "engine/Engine.h"
#include "rules/PaintingVerdict.h"

TEST(CheckTest, SampleProblemHasOneSolutionAndALevel) {
  const TProblemTopology puzzle = SamplePuzzle();
  // With a default TEngineControl the check runs to a final answer here.
  const TCheckResult result = CheckPuzzle(puzzle, TEngineControl{});
  ASSERT_EQ(result.Count, TSolutionCount::One);
  EXPECT_TRUE(IsSolution(puzzle, result.Solution));
  EXPECT_EQ(result.Level, 3);
}

TEST(CheckTest, TwoSolutionsComeWithTheRoomsTheyDifferIn) {
  // Ｓ and Ｇ meet through either corner room, never both (a road block of four).
  const TProblemTopology puzzle = DrawPuzzle({"Sa", "bG"}, {"S.", ".G"});
  const TCheckResult result = CheckPuzzle(puzzle, TEngineControl{});
  ASSERT_EQ(result.Count, TSolutionCount::Several);
  EXPECT_TRUE(IsSolution(puzzle, result.Solution));
  EXPECT_TRUE(IsSolution(puzzle, result.OtherSolution));
  // The two corner rooms a and b are numbered 2 and 3 here, and they are the only rooms the two
  // solutions paint differently.
  EXPECT_EQ(result.DifferingRooms, (std::vector<int32_t>{2, 3}));
}

TEST(CheckTest, RoomThatClosesARingOfItsOwnLeavesNoSolution) {
  // Room a, numbered 2, covers a 2 by 2 block whose cells close a ring by themselves, and the
  // contradiction names it first.
  const TProblemTopology puzzle = DrawPuzzle({"Saa", "Gaa"}, {"S..", "G.."});
  const TCheckResult result = CheckPuzzle(puzzle, TEngineControl{});
  EXPECT_EQ(result.Count, TSolutionCount::None);
  EXPECT_EQ(result.Contradiction.Rule, TRule::Ring);
  EXPECT_EQ(result.Contradiction.Rooms[0], 2);
}

TEST(CheckTest, BoardsThatAreNotProblemsAreRefused) {
  struct TCase {
    const char* Name;
    std::vector<std::string> Rooms;
    std::vector<std::string> Marks;
    TBoardDefect Defect;
  };
  // The large room is 16 rows of 17 cells, 272 in all; in the "ring of its own" case room a is a 2
  // by 2 block holding Ｓ.
  const std::vector<TCase> cases = {
      {"no start", {"ab", "cd"}, {"..", ".G"}, TBoardDefect::NoStart},
      {"no goal", {"ab", "cd"}, {"S.", ".o"}, TBoardDefect::NoGoal},
      {"two starts", {"ab", "cd"}, {"S.", "SG"}, TBoardDefect::SeveralStarts},
      {"two goals", {"ab", "cd"}, {"SG", ".G"}, TBoardDefect::SeveralGoals},
      {"symbol rooms in a ring", {"aab", "acb", "ddb"}, {"S.o", "...", "x.G"}, TBoardDefect::SymbolRing},
      {"symbol room ring of its own", {"aab", "aab"}, {"S.G", "..."}, TBoardDefect::SymbolRing},
      {"room over 255 cells", std::vector<std::string>(16, std::string(17, 'a')), {}, TBoardDefect::RoomTooLarge},
  };
  // Each defect must be found the same way by FindDefect and by CheckPuzzle, which refuses instead
  // of answering, and must come with a description.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TProblemTopology puzzle = DrawPuzzle(c.Rooms, c.Marks);
    EXPECT_EQ(FindDefect(puzzle), c.Defect);
    const TCheckResult result = CheckPuzzle(puzzle, TEngineControl{});
    EXPECT_EQ(result.Count, TSolutionCount::Refused);
    EXPECT_EQ(result.Defect, c.Defect);
    EXPECT_FALSE(DescribeDefect(puzzle).empty());
  }
}

TEST(CheckTest, OversizedRoomIsNamedByItsSizeAndFirstCell) {
  // Row 1 is room b with 17 cells and rows 2 to 17 form room a with 16 * 17 = 272 cells, so the
  // description names row 2, column 1 as that room's first cell, along with the size 272 and the
  // limit 255.
  std::vector<std::string> rooms(17, std::string(17, 'a'));
  rooms[0] = std::string(17, 'b');
  const TProblemTopology oversized = DrawPuzzle(rooms, {});
  EXPECT_EQ(FindDefect(oversized), TBoardDefect::RoomTooLarge);
  EXPECT_EQ(DescribeDefect(oversized),
            "2 行 1 列から始まる部屋が 272 マスあります：一つの部屋は 255 マスまでにしてください");
}

namespace {

// A 17 x 17 board of two-cell rooms laid like bricks, with only Ｓ and Ｇ: many
// solutions, and a search far longer than one node.
TProblemTopology OpenBoard() {
  std::vector<std::string> rooms;
  std::vector<std::string> marks(17, std::string(17, '.'));
  for (int r = 0; r < 17; ++r) {
    std::string row;
    // Even rows read aabbaabb… and odd rows cddccdd…, so runs are offset by one column between
    // rows and neighbouring rows never share a letter.
    for (int c = 0; c < 17; ++c) row += static_cast<char>('a' + ((c + r % 2) / 2) % 2 + 2 * (r % 2));
    rooms.push_back(row);
  }
  marks[0][0] = 'S';
  marks[16][16] = 'G';
  return DrawPuzzle(rooms, marks);
}

}  // namespace

TEST(CheckTest, BudgetOrStopEndsInUndeterminedWithWhatWasDeduced) {
  const TProblemTopology puzzle = OpenBoard();
  ASSERT_EQ(FindDefect(puzzle), TBoardDefect::None);
  TEngineControl oneNode;
  oneNode.Budget.MaxNodes = 1;
  // One node is too few to finish, so the result is Undetermined but still carries Deduced, one
  // entry per room plus entry 0, with the start's room already marked as road.
  const TCheckResult cut = CheckPuzzle(puzzle, oneNode);
  EXPECT_EQ(cut.Count, TSolutionCount::Undetermined);
  ASSERT_EQ(cut.Deduced.size(), static_cast<std::size_t>(puzzle.RoomCount()) + 1);
  EXPECT_EQ(cut.Deduced[puzzle.CellRoom[puzzle.StartCell]], ColorRoad);

  std::stop_source stop;
  // The stop is requested before the call, so the check ends Undetermined.
  stop.request_stop();
  TEngineControl stopped;
  stopped.Stop = stop.get_token();
  EXPECT_EQ(CheckPuzzle(puzzle, stopped).Count, TSolutionCount::Undetermined);

  // Without limits the same board is found to have several solutions, so the two results above
  // come from the limits alone.
  EXPECT_EQ(CheckPuzzle(puzzle, TEngineControl{}).Count, TSolutionCount::Several);
}

TEST(CheckTest, ProgressIsReportedAndEndsComplete) {
  std::vector<TProgress> reports;
  TEngineControl control;
  control.Progress = [&reports](const TProgress& progress) { reports.push_back(progress); };
  CheckPuzzle(OpenBoard(), control);
  ASSERT_FALSE(reports.empty());
  // The last report must say the single unit of work is done, after at least one node was visited.
  EXPECT_EQ(reports.back().Done, 1);
  EXPECT_EQ(reports.back().Total, 1);
  EXPECT_GT(reports.back().Nodes, 0);
}
