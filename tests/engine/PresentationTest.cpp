// The words the window and the command lines share: one room list, and the rows of
// the lists 続きから shows.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "SamplePuzzle.h"
#include "presentation/KeptGameTexts.h"
#include "presentation/RoomTexts.h"

// RoomList joins the DescribeRoom names in the order given, separated by "，", and drops numbers
// outside 1 to RoomCount (so -1, 0 and RoomCount + 1 vanish). Rooms past Shown are counted as " ほか
// N 部屋": twelve rooms with ten shown gives N = 2.
TEST(RoomList, NamesTheRoomsOfThePuzzleAndCountsThosePastTheShownOnes) {
  const TProblemTopology puzzle = SamplePuzzle();
  ASSERT_GE(puzzle.RoomCount(), 12);
  const auto name = [&](int room) { return DescribeRoom(puzzle, room); };
  std::vector<int32_t> twelve;
  std::string firstTen;
  for (int room = 1; room <= 12; ++room) {
    twelve.push_back(room);
    // The expected text is built with the same separator rule: none before the first name.
    if (room <= 10) firstTen += (room > 1 ? "，" : "") + name(room);
  }
  struct TCase {
    const char* Name;
    std::vector<int32_t> Rooms;
    std::size_t Shown;
    std::string Text;
  };
  const std::vector<TCase> cases = {
      {"two rooms", {3, 1}, 10, name(3) + "，" + name(1)},
      {"numbers that name no room", {-1, 0, 2, puzzle.RoomCount() + 1}, 10, name(2)},
      {"none", {-1, -1}, 10, ""},
      {"more than shown", twelve, 10, firstTen + " ほか 2 部屋"},
      {"all shown", twelve, 12, firstTen + "，" + name(11) + "，" + name(12)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(RoomList(puzzle, c.Rooms, c.Shown), c.Text);
  }
}

TEST(KeptGameRowText, NamesTheProblemSizeTimeMovesAndTheLocalTimeItWasLeft) {
  // TZ is saved here and fixed to nine hours ahead of UTC, so the expected clock text does not
  // depend on the machine. 22:13 UTC becomes 07:13 the next day, and 3725 seconds reads as 62
  // minutes 5 seconds.
  const char* zone = std::getenv("TZ");
  const std::string was = zone ? zone : "";
  ::setenv("TZ", "JST-9", 1);
  ::tzset();
  TKeptGame game;
  game.Rows = 17;
  game.Cols = 31;
  game.Seconds = 3725;
  game.MoveCount = 40;
  game.LastPlayed = 1700000000;  // 2023-11-14 22:13:20 UTC
  EXPECT_EQ(KeptGameRowText(game), "組み込みの例題\n17×31　62分 5秒　40 手\n2023/11/15 07:13");
  // Once a problem name is set, it replaces the built-in example's label on the first line.
  game.ProblemName = "Kobito";
  EXPECT_EQ(KeptGameRowText(game).substr(0, 7), "Kobito\n");
  // The caller's zone, or its absence, is restored so later tests see the zone they started with.
  if (zone)
    ::setenv("TZ", was.c_str(), 1);
  else
    ::unsetenv("TZ");
  ::tzset();
}
