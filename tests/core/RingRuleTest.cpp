#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "CellWalk.h"
#include "GameBoards.h"
#include "PaintedBoard.h"
#include "rules/RingCells.h"
#include "rules/RingRule.h"

namespace {

struct CycleCase {
  const char* Name;
  std::vector<std::string> Rooms;
  std::vector<std::string> Colors;
  int Row;  // the room of this cell, counted from 1, is the one just painted
  int Col;
  bool Accepted;
};

const std::vector<CycleCase> CycleCases = {
    {"fourth road of a 2x2 block", {"ab", "cd"}, {"RR", "RR"}, 2, 2, false},
    {"fourth bush of a 2x2 block", {"ab", "cd"}, {"BB", "BB"}, 1, 1, false},
    {"winding road line", {"abcd", "efgh", "ijkl", "mnop"}, {"RRRR", "...R", "RRRR", "R..."}, 4, 1, true},
    {"bush ring round an empty cell", {"abc", "def", "ghi"}, {"BBB", "B.B", "BBB"}, 3, 3, false},
    {"bush ring round a road cell", {"abc", "def", "ghi"}, {"BBB", "BRB", "BBB"}, 2, 1, false},
    {"square room alone, road", {"aa", "aa"}, {"RR", "RR"}, 1, 1, false},
    {"square room alone, bush", {"aab", "aab"}, {"BB.", "BB."}, 1, 1, false},
    {"joining two road groups", {"abcde", "fghij"}, {"RRRRR", "BB.BB"}, 1, 3, true},
    {"single room of two cells", {"aab"}, {"RR."}, 1, 2, true},
    {"other colours and walls do not matter", {"abc", "def"}, {"RBR", "RRR"}, 2, 2, true},
    {"bush counted apart from road", {"abc", "def"}, {"BRB", "BBB"}, 2, 2, true},
};

// The room-level rule, asked before the room is painted (as play and search ask it)
// and over the whole painting after, against the test's own cell walk.
TEST(RingRule, FindsExactlyTheRings) {
  for (const CycleCase& t : CycleCases) {
    SCOPED_TRACE(t.Name);
    TPaintedBoard board = DrawPainted(t.Rooms, t.Colors);
    const int room = board.Topology.CellRoom[board.Topology.CellAt(t.Row, t.Col)];
    const uint8_t color = board.Painting[room];
    ASSERT_NE(color, ColorEmpty);
    EXPECT_EQ(CellWalkFindsRing(board.Topology, board.Painting, room), !t.Accepted);

    TColourGroups whole;
    whole.Build(board.Topology, board.Painting);
    EXPECT_EQ(whole.HoldsRing(room), !t.Accepted);

    TRoomPainting before = board.Painting;
    before[room] = ColorEmpty;
    TColourGroups rest;
    rest.Build(board.Topology, before);
    auto groupOf = [&rest](int other) { return rest.HoldsRing(other) ? GroupHoldingRing : rest.GroupOf(other); };
    TGroupMarks marks;
    marks.Resize(board.Painting.size());
    TRingReason why;
    EXPECT_EQ(ClosesRing(board.Topology, before, room, color, groupOf, marks, why), !t.Accepted);
    if (!t.Accepted) {
      EXPECT_TRUE(why.Room1 == room || before[why.Room1] == color);
    }
  }
}

// The ring shown for a refused painting is one the painting closes: a closed walk of
// distinct cells of the room's colour, each beside the next, through the room.
TEST(RingCells, GivesARingExactlyWhereTheRuleFindsOne) {
  for (const CycleCase& t : CycleCases) {
    SCOPED_TRACE(t.Name);
    TPaintedBoard board = DrawPainted(t.Rooms, t.Colors);
    const TProblemTopology& topology = board.Topology;
    const int room = topology.CellRoom[topology.CellAt(t.Row, t.Col)];
    const uint8_t color = board.Painting[room];
    board.Painting[room] = ColorEmpty;
    const std::vector<int32_t> ring = FindRingCells(topology, board.Painting, room, color);
    if (t.Accepted) {
      EXPECT_TRUE(ring.empty());
      continue;
    }
    ASSERT_GE(ring.size(), 4u);
    std::set<int32_t> distinct;
    bool throughRoom = false;
    for (std::size_t k = 0; k < ring.size(); ++k) {
      const int a = ring[k];
      const int b = ring[(k + 1) % ring.size()];
      EXPECT_EQ(std::abs(topology.RowOf(a) - topology.RowOf(b)) + std::abs(topology.ColOf(a) - topology.ColOf(b)), 1);
      const int at = topology.CellRoom[a];
      EXPECT_TRUE(at == room || board.Painting[at] == color);
      distinct.insert(a);
      throughRoom = throughRoom || at == room;
    }
    EXPECT_EQ(distinct.size(), ring.size());
    EXPECT_TRUE(throughRoom);
  }
}

// Symbol rooms that close a ring among themselves make the board no problem, whatever
// the other rooms are.
TEST(RingRule, SymbolRoomsThatCloseARing) {
  struct TCase {
    const char* Name;
    std::vector<std::string> Rooms;
    std::vector<std::string> Marks;
    bool Ring;
  };
  const std::vector<TCase> cases = {
      {"four rooms round a corner", {"abc", "def"}, {"So.", "oG."}, true},
      {"a room holding a ring", {"aab", "aab"}, {"S.G", "..."}, true},
      {"two rooms sharing two sides", {"aab", "abb"}, {"S..", "..G"}, true},
      {"a line of symbol rooms", {"abc", "def"}, {"SoG", "..."}, false},
      {"symbols apart", {"abc", "def"}, {"S.G", ".o."}, false},
  };
  for (const TCase& t : cases) {
    SCOPED_TRACE(t.Name);
    const std::vector<std::string> empty(t.Rooms.size(), std::string(t.Rooms[0].size(), '.'));
    EXPECT_EQ(SymbolRoomsCloseRing(DrawPainted(t.Rooms, empty, t.Marks).Topology), t.Ring);
  }
}

// A refused click shows its ring and nothing else changes.
TEST(RingCells, ARefusedClickShowsItsRing) {
  TTestGame game;
  game.Start({"ab", "cd"}, {"S.", ".G"});
  game.Click(1, 2, 0);
  ASSERT_EQ(game.ColorAt(1, 2), ColorRoad);
  ASSERT_TRUE(game.View.RefusedRings.empty());
  game.Click(2, 1, 0);
  EXPECT_EQ(game.ColorAt(2, 1), ColorEmpty);
  ASSERT_EQ(game.View.RefusedRings.size(), 1u);
  EXPECT_EQ(game.View.RefusedRings[0].size(), 4u);
}

// Symbol rooms that already close a ring are not judged at set-up; every road
// painting joined to them is then refused, while bush is not affected.
TEST(RingRule, RingOfSymbolRoomsRefusesEveryJoinedRoad) {
  TTestGame game;
  game.Start({"abc", "def"}, {"So.", "oG."});
  game.Click(1, 3, 0);
  EXPECT_EQ(game.ColorAt(1, 3), ColorEmpty);
  game.Click(1, 3, 1);
  EXPECT_EQ(game.ColorAt(1, 3), ColorBush);
}

}  // namespace
