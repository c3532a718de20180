#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "GameBoards.h"
#include "game/RingFinding.h"

namespace {

// Colours per cell: R road, B bush, '.' empty; a room takes the colour of its cells.
void PaintRooms(TBoard& board, const std::vector<std::string>& colors) {
  for (int r = 1; r <= board.RowCount; ++r) {
    for (int c = 1; c <= board.ColCount; ++c) {
      const char ch = colors[r - 1][c - 1];
      board.RoomOf(r, c).Color = ch == 'R' ? ColorRoad : ch == 'B' ? ColorBush : ColorEmpty;
    }
  }
}

struct CycleCase {
  const char* Name;
  std::vector<std::string> Rooms;
  std::vector<std::string> Colors;
  int Row;  // the room of this cell is the one just painted
  int Col;
  bool Accepted;
  int Reached;  // cells reached by the walk, when accepted
};

const std::vector<CycleCase> CycleCases = {
    {"fourth road of a 2x2 block", {"ab", "cd"}, {"RR", "RR"}, 2, 2, false, 0},
    {"fourth bush of a 2x2 block", {"ab", "cd"}, {"BB", "BB"}, 1, 1, false, 0},
    {"winding road line", {"abcd", "efgh", "ijkl", "mnop"}, {"RRRR", "...R", "RRRR", "R..."}, 4, 1, true, 10},
    {"bush ring round an empty cell", {"abc", "def", "ghi"}, {"BBB", "B.B", "BBB"}, 3, 3, false, 0},
    {"bush ring round a road cell", {"abc", "def", "ghi"}, {"BBB", "BRB", "BBB"}, 2, 1, false, 0},
    {"square room alone, road", {"aa", "aa"}, {"RR", "RR"}, 1, 1, false, 0},
    {"square room alone, bush", {"aab", "aab"}, {"BB.", "BB."}, 1, 1, false, 0},
    {"joining two road groups", {"abcde", "fghij"}, {"RRRRR", "BB.BB"}, 1, 3, true, 5},
    {"single room of two cells", {"aab"}, {"RR."}, 1, 2, true, 2},
    {"other colours and walls do not matter", {"abc", "def"}, {"RBR", "RRR"}, 2, 2, true, 5},
    {"bush counted apart from road", {"abc", "def"}, {"BRB", "BBB"}, 2, 2, true, 5},
};

// Draws and paints the case's board; the room of the case's cell.
uint16_t SetUpCase(TBoard& board, const CycleCase& t) {
  DrawRooms(board, t.Rooms);
  board.ResetToProblem();
  PaintRooms(board, t.Colors);
  return board.Cell(t.Row, t.Col).Room;
}

TEST(CheckCycles, FindsExactlyTheRings) {
  for (const CycleCase& t : CycleCases) {
    SCOPED_TRACE(t.Name);
    TTestGame game;
    TBoard& board = game.BoardToSetUp();
    const uint16_t room = SetUpCase(board, t);
    EXPECT_EQ(TGameTestAccess::CheckCycles(*game.Game, room), t.Accepted);
    if (t.Accepted) {
      const uint16_t reached = board.Rooms[room].Color == ColorRoad ? board.ReachedRoad : board.ReachedBush;
      EXPECT_EQ(reached, t.Reached);
    }
    for (int r = 1; r <= board.RowCount; ++r) {
      for (int c = 1; c <= board.ColCount; ++c) EXPECT_EQ(board.Cell(r, c).Visited, 0);
    }
  }
}

// The ring shown for a refused painting is one the painting closes: a closed walk of
// distinct cells of the room's colour, each beside the next, through the room.
TEST(FindRing, GivesARingExactlyWhereTheWalkFindsOne) {
  for (const CycleCase& t : CycleCases) {
    SCOPED_TRACE(t.Name);
    TTestGame game;
    TBoard& board = game.BoardToSetUp();
    const uint16_t room = SetUpCase(board, t);
    const std::vector<TCellPos> ring = FindRing(board, room);
    if (t.Accepted) {
      EXPECT_TRUE(ring.empty());
      continue;
    }
    ASSERT_GE(ring.size(), 4u);
    std::set<std::pair<int, int>> distinct;
    bool throughRoom = false;
    for (std::size_t k = 0; k < ring.size(); ++k) {
      const TCellPos a = ring[k];
      const TCellPos b = ring[(k + 1) % ring.size()];
      EXPECT_EQ(std::abs(a.Row - b.Row) + std::abs(a.Col - b.Col), 1);
      EXPECT_EQ(board.RoomOf(a.Row, a.Col).Color, board.Rooms[room].Color);
      distinct.insert({a.Row, a.Col});
      throughRoom = throughRoom || board.Cell(a.Row, a.Col).Room == room;
    }
    EXPECT_EQ(distinct.size(), ring.size());
    EXPECT_TRUE(throughRoom);
  }
}

// A refused click shows its ring and nothing else changes.
TEST(FindRing, ARefusedClickShowsItsRing) {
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
TEST(CheckCycles, RingOfSymbolRoomsRefusesEveryJoinedRoad) {
  TTestGame game;
  game.Start({"abc", "def"}, {"So.", "oG."});
  game.Click(1, 3, 0);
  EXPECT_EQ(game.ColorAt(1, 3), ColorEmpty);
  game.Click(1, 3, 1);
  EXPECT_EQ(game.ColorAt(1, 3), ColorBush);
}

}  // namespace
