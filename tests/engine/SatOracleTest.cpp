// The SAT oracle on hand-drawn boards whose solutions can be read off: it must judge
// as the game does where the rules are easy to get wrong (a △ beside the path, a ○
// that the road only reaches, a room that is a ring by itself), since the engine is
// held to it.

#include <gtest/gtest.h>

#include <stdexcept>

#include "EngineBoards.h"
#include "SatOracle.h"

namespace {

struct TOracleCase {
  const char* Name;
  std::vector<std::string> Rooms;
  std::vector<std::string> Marks;
  int Solutions;
  std::vector<std::string> Bush;  // with one solution: its bush cells as 'B'
};

const TOracleCase OracleCases[] = {
    {"a straight road from S to G", {"abcd"}, {"S..G"}, 1, {"...."}},
    {"a triangle on the only path", {"abcd"}, {"Sx.G"}, 0, {}},
    {"a triangle on road beside the path", {"abc", "def"}, {"S.G", ".x."}, 1, {"...", "B.B"}},
    {"a circle the road must pass through", {"abc", "def"}, {"S.G", ".o."}, 1, {".B.", "..."}},
    {"a circle no path can pass", {"abcd"}, {"S.Go"}, 0, {}},
    {"a room that is a ring by itself", {"aab", "aac", "dde"}, {"...", "...", "S.G"}, 0, {}},
    {"an open board", {"abc", "def"}, {"S..", "..G"}, 2, {}},
};

class SatOracleTest : public testing::TestWithParam<TOracleCase> {};

}  // namespace

TEST_P(SatOracleTest, CountsAsTheGameJudges) {
  const TOracleCase& c = GetParam();
  const TProblemTopology puzzle = DrawPuzzle(c.Rooms, c.Marks);
  const TOracleCount count = CountSolutions(puzzle);
  ASSERT_EQ(count.Solutions, c.Solutions);
  if (c.Solutions != 1) return;
  for (int cell = 0; cell < puzzle.CellCount(); ++cell) {
    const bool bush = c.Bush[puzzle.RowOf(cell)][puzzle.ColOf(cell)] == 'B';
    EXPECT_EQ(count.Found[0].Shades[puzzle.CellRoom[cell]], bush ? ColorBush : ColorRoad) << "cell " << cell;
  }
}

INSTANTIATE_TEST_SUITE_P(Boards, SatOracleTest, testing::ValuesIn(OracleCases),
                         [](const testing::TestParamInfo<TOracleCase>& info) {
                           std::string name = info.param.Name;
                           for (char& letter : name) {
                             if (letter == ' ') letter = '_';
                           }
                           return name;
                         });

TEST(SatOracleRefusalTest, SymbolRoomsClosingARingAreNotJudged) {
  const TProblemTopology ring = DrawPuzzle({"aab", "aac"}, {"S.G", "..."});
  EXPECT_TRUE(TSatOracle(ring).SymbolRoomsCloseRing());
  const TProblemTopology open = DrawPuzzle({"abb", "acc"}, {"S.G", "..."});
  EXPECT_FALSE(TSatOracle(open).SymbolRoomsCloseRing());
}

TEST(SatOracleRefusalTest, BoardsWithoutOneStartAndOneGoalAreRefused) {
  EXPECT_THROW(TSatOracle(DrawPuzzle({"abc"}, {"S.S"})), std::invalid_argument);
  EXPECT_THROW(TSatOracle(DrawPuzzle({"abc"}, {"S.."})), std::invalid_argument);
}
