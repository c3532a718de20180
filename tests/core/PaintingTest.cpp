/*
 * Checks what one click does on a two-row, four-column board started from PaintRooms and
 * PaintMarks: room colours, marks, the move log, undo and the calls to the view. Boards are read
 * back as text pictures, one string per row, so each case states its expected board literally. A
 * table of single moves covers each left- and right-click transition, including ones refused
 * because they would close a two-by-two block of one colour. Further tests cover input off the
 * board, undoing each kind of move, dots wiped by a failed verdict, and a full move log.
 */
#include <gtest/gtest.h>

#include "GameBoards.h"

namespace {

// Colours per cell (R road, B bush, '.' empty) and marks (S, '*' dot, '.').
std::vector<std::string> ColorPicture(const TTestGame& game) {
  std::vector<std::string> rows;
  const TBoard& board = game.Game->Board();
  for (int r = 1; r <= board.RowCount; ++r) {
    std::string row;
    // The colour value indexes ".RB", so empty, road and bush must be 0, 1 and 2.
    for (int c = 1; c <= board.ColCount; ++c) row += ".RB"[game.ColorAt(r, c)];
    rows.push_back(row);
  }
  return rows;
}

std::vector<std::string> MarkPicture(const TTestGame& game) {
  std::vector<std::string> rows;
  const TBoard& board = game.Game->Board();
  for (int r = 1; r <= board.RowCount; ++r) {
    std::string row;
    // The mark value indexes ".SGox*", so marks must run 0 to 5 in this order, with the dot last.
    for (int c = 1; c <= board.ColCount; ++c) row += ".SGox*"[game.MarkAt(r, c)];
    rows.push_back(row);
  }
  return rows;
}

struct TransitionCase {
  const char* Name;
  std::vector<TClickStep> Setup;
  TClickStep Move;
  std::vector<std::string> Colors;
  std::vector<std::string> Marks;
  // Whether the click must add one move to the log and enable undo.
  bool Logged;
};

// At the start the first two cells of the top row are road and (1,1) holds S, so every picture
// keeps them. In the road-block case, road on (2,1) plus (2,2) would complete road on
// (1,1),(1,2),(2,1),(2,2). In the bush-block case, bush on (1,3),(1,4),(2,4) plus the room
// (2,2),(2,3) would complete a bush square.
const std::vector<TransitionCase> TransitionCases = {
    {"left on empty paints road", {}, {1, 3, 0}, {"RRR.", "...."}, {"S...", "...."}, true},
    {"left on empty refused by a road block", {{2, 1, 0}}, {2, 2, 0}, {"RR..", "R..."}, {"S...", "...."}, false},
    {"left on a bare road cell puts a dot", {{1, 3, 0}}, {1, 3, 0}, {"RRR.", "...."}, {"S.*.", "...."}, true},
    {"left on a bare cell of a symbol room puts a dot", {}, {1, 2, 0}, {"RR..", "...."}, {"S*..", "...."}, true},
    {"left on a symbol does nothing", {}, {1, 1, 0}, {"RR..", "...."}, {"S...", "...."}, false},
    {"left on a dot does nothing", {{1, 2, 0}}, {1, 2, 0}, {"RR..", "...."}, {"S*..", "...."}, false},
    {"left on bush empties the room", {{1, 4, 1}}, {1, 4, 0}, {"RR..", "...."}, {"S...", "...."}, true},
    {"right on empty paints bush", {}, {2, 2, 1}, {"RR..", ".BB."}, {"S...", "...."}, true},
    {"right on empty refused by a bush block",
     {{1, 3, 1}, {1, 4, 1}, {2, 4, 1}}, {2, 2, 1}, {"RRBB", "...B"}, {"S...", "...."}, false},
    {"right on a dot takes it off", {{1, 2, 0}}, {1, 2, 1}, {"RR..", "...."}, {"S...", "...."}, true},
    {"right on a free road room empties it and its dots",
     {{2, 2, 0}, {2, 3, 0}}, {2, 2, 1}, {"RR..", "...."}, {"S...", "...."}, true},
    {"right on a symbol room without dot does nothing", {}, {1, 2, 1}, {"RR..", "...."}, {"S...", "...."}, false},
    {"right on a symbol does nothing", {}, {1, 1, 1}, {"RR..", "...."}, {"S...", "...."}, false},
    {"right on bush does nothing", {{1, 4, 1}}, {1, 4, 1}, {"RR.B", "...."}, {"S...", "...."}, false},
};

TEST(ClickCell, FollowsTheTransitionTable) {
  for (const TransitionCase& t : TransitionCases) {
    SCOPED_TRACE(t.Name);
    TTestGame game;
    game.Start(PaintRooms, PaintMarks);
    Play(game, t.Setup);
    const uint16_t before = game.Game->Moves().Count;
    // Cleared first, so a true value afterwards can only come from this click.
    game.View.UndoEnabled = false;
    game.Click(t.Move.Row, t.Move.Col, t.Move.Button);
    EXPECT_EQ(ColorPicture(game), t.Colors);
    EXPECT_EQ(MarkPicture(game), t.Marks);
    // For example, a logged click after two setup moves must leave Count at 3.
    EXPECT_EQ(game.Game->Moves().Count, before + (t.Logged ? 1 : 0));
    EXPECT_EQ(game.View.UndoEnabled, t.Logged);
    if (t.Logged) {
      const TMoveRec& last = game.Game->Moves().Moves[game.Game->Moves().Count];
      EXPECT_EQ(last.Row, t.Move.Row);
      EXPECT_EQ(last.Col, t.Move.Col);
      EXPECT_EQ(last.Button, t.Move.Button);
    }
    const TBoard& board = game.Game->Board();
    int empty = 0, road = 0, bush = 0;
    // Recounts from the rooms to check the totals the game keeps up to date: EmptyRooms counts
    // rooms, RoadCells and BushCells count cells.
    for (int n = 1; n <= board.RoomCount; ++n) {
      const TRoomRec& room = board.Rooms[n];
      if (room.Color == ColorEmpty) ++empty;
      if (room.Color == ColorRoad) road += room.CellCount;
      if (room.Color == ColorBush) bush += room.CellCount;
    }
    EXPECT_EQ(board.EmptyRooms, empty);
    EXPECT_EQ(board.RoadCells, road);
    EXPECT_EQ(board.BushCells, bush);
  }
}

// One change of the board, named by a cell of the room: which cells that repaints
// is the view's to know.
TEST(ClickCell, TellsTheViewOnceWhichRoomWasPainted) {
  TTestGame game;
  game.Start(PaintRooms, PaintMarks);
  game.View.Calls.clear();
  // A right click on (2,2) paints bush over its room, (2,2) and (2,3).
  TGameTestAccess::ClickCell(*game.Game, 2, 2, 1);
  std::vector<std::pair<int, int>> changes;
  for (const auto& call : game.View.Calls) {
    if (call.What == "RoomPainted" || call.What == "MarkChanged") changes.emplace_back(call.A, call.B);
  }
  ASSERT_EQ(changes.size(), 1u);
  const TBoard& board = game.Game->Board();
  // The change may name any cell of the room, so only the room is compared.
  EXPECT_EQ(board.Cell(changes[0].first, changes[0].second).Room, board.Cell(2, 2).Room);
  // The repaint is the first call the view gets after the click.
  EXPECT_EQ(game.View.Calls.front().What, "RoomPainted");
}

TEST(ClickCell, IgnoresCellsAndButtonsThatDoNotExist) {
  TTestGame game;
  game.Start(PaintRooms, PaintMarks);
  const TBoardSnapshot before = TakeSnapshot(game.Game->Board());
  // Rows 0 and 3 lie outside 1..2, columns 0 and 5 outside 1..4, button 2 is neither left nor
  // right, and 255,255 is far off the board.
  const TClickStep moves[] = {{0, 1, 0}, {3, 1, 0}, {1, 0, 1}, {1, 5, 1}, {1, 3, 2}, {255, 255, 0}};
  for (const TClickStep& m : moves) game.Click(m.Row, m.Col, m.Button);
  EXPECT_EQ(TakeSnapshot(game.Game->Board()), before);
  EXPECT_EQ(game.Game->Moves().Count, 0);
}

TEST(UndoLastMove, RestoresTheBoardOfEachKindOfMove) {
  for (const TMoveKindCase& t : MoveKindCases) {
    SCOPED_TRACE(t.Name);
    // A failed assertion ends this case only.
    [&] {
      TTestGame game;
      game.Start(PaintRooms, PaintMarks);
      Play(game, t.Setup);
      const TBoardSnapshot before = TakeSnapshot(game.Game->Board());
      // The checks below hold only if each case's setup logs exactly one move: one undo leaves
      // Count at 1 with undo still enabled, and the second leaves 0.
      const uint16_t count = game.Game->Moves().Count;
      game.Click(t.Move.Row, t.Move.Col, t.Move.Button);
      ASSERT_EQ(game.Game->Moves().Count, count + 1);
      game.Game->UndoLastMove();
      EXPECT_EQ(TakeSnapshot(game.Game->Board()), before);
      EXPECT_EQ(game.Game->Moves().Count, count);
      EXPECT_TRUE(game.View.UndoEnabled);
      game.Game->UndoLastMove();
      EXPECT_EQ(game.Game->Moves().Count, 0);
      EXPECT_FALSE(game.View.UndoEnabled);
    }();
  }
}

TEST(UndoLastMove, EmptyLogDoesNothing) {
  TTestGame game;
  game.Start(PaintRooms, PaintMarks);
  const TBoardSnapshot before = TakeSnapshot(game.Game->Board());
  game.View.Calls.clear();
  game.Game->UndoLastMove();
  EXPECT_EQ(TakeSnapshot(game.Game->Board()), before);
  // Not even a call to disable undo reaches the view.
  EXPECT_TRUE(game.View.Calls.empty());
}

// Emptying a road room wipes its dots; taking the emptying back paints the road
// again without them.
TEST(UndoLastMove, RoadRoomComesBackWithoutItsDots) {
  TTestGame game;
  game.Start(PaintRooms, PaintMarks);
  // Road over the room (2,2),(2,3), a dot on (2,3), then a right click empties the room and takes
  // the dot.
  Play(game, {{2, 2, 0}, {2, 3, 0}, {2, 2, 1}});
  game.Game->UndoLastMove();
  EXPECT_EQ(ColorPicture(game), (std::vector<std::string>{"RR..", ".RR."}));
  EXPECT_EQ(MarkPicture(game), (std::vector<std::string>{"S...", "...."}));
  EXPECT_EQ(game.Game->Moves().Count, 2);
}

// The failed verdict wipes the path's dots, the player's own included. Undoing the
// move that put such a dot leaves the board as it is and drops only that move.
TEST(UndoLastMove, DotAlreadyWipedByTheVerdict) {
  struct Case {
    const char* Name;
    std::vector<std::string> Rooms;
    std::vector<TClickStep> Moves;
  };
  // In the free room, (1,2) is a room of its own, painted road by the first move; in the symbol
  // room, (1,1) and (1,2) form one room that is road from the start.
  const Case cases[] = {
      {"free room", {"abcd", "efgh"}, {{1, 2, 0}, {1, 3, 0}, {2, 2, 1}, {2, 3, 1}, {2, 4, 1}, {1, 2, 0}}},
      {"symbol room", {"aacd", "efgh"}, {{1, 3, 0}, {2, 2, 1}, {2, 3, 1}, {2, 4, 1}, {1, 2, 0}}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.Name);
    // A failed assertion ends this case only.
    [&] {
      TTestGame game;
      game.Start(t.Rooms, {"S..G", "o..."});
      Play(game, t.Moves);
      const uint16_t count = game.Game->Moves().Count;
      ASSERT_EQ(count, t.Moves.size());
      // Precondition: the dot from the last move is already gone.
      ASSERT_EQ(game.MarkAt(1, 2), MarkNone);
      const TBoardSnapshot before = TakeSnapshot(game.Game->Board());

      game.Game->UndoLastMove();
      EXPECT_EQ(TakeSnapshot(game.Game->Board()), before);
      EXPECT_EQ(game.Game->Moves().Count, count - 1);

      // The second undo takes back the bush on (2,4), the move before the dot.
      game.Game->UndoLastMove();
      EXPECT_EQ(game.ColorAt(2, 4), ColorEmpty);
      EXPECT_EQ(game.ColorAt(1, 2), ColorRoad);
      EXPECT_EQ(game.Game->Moves().Count, count - 2);
    }();
  }
}

TEST(ClickCell, FullLogRefusesTheNextMoveAndStaysConsistent) {
  TTestGame game;
  game.Start(PaintRooms, PaintMarks);
  TGameTestAccess::ClickCell(*game.Game, 1, 3, 0);
  // After the first road, an odd Count gives a left click that puts a dot and an even Count a
  // right click that takes it off, so each step logs one move until MoveLogSlots.
  while (game.Game->Moves().Count < MoveLogSlots)
    TGameTestAccess::ClickCell(*game.Game, 1, 3, game.Game->Moves().Count % 2 == 1 ? 0 : 1);
  // Holds when the last logged move was a right click, which happens when MoveLogSlots - 1 is
  // even.
  ASSERT_EQ(game.MarkAt(1, 3), MarkNone);
  const TBoardSnapshot full = TakeSnapshot(game.Game->Board());

  // With the log full, bush on the room of (2,2) is refused: the board is unchanged and one
  // message is shown.
  TGameTestAccess::ClickCell(*game.Game, 2, 2, 1);
  EXPECT_EQ(TakeSnapshot(game.Game->Board()), full);
  EXPECT_EQ(game.Game->Moves().Count, MoveLogSlots);
  ASSERT_EQ(game.View.Messages.size(), 1u);
  EXPECT_NE(game.View.Messages[0].find("65535"), std::string::npos);

  TGameTestAccess::ClickCell(*game.Game, 1, 1, 0);  // changes nothing, so nothing to refuse
  EXPECT_EQ(game.View.Messages.size(), 1u);

  // Undoing the last right click puts the dot back and frees one slot.
  game.Game->UndoLastMove();
  EXPECT_EQ(game.MarkAt(1, 3), MarkDot);
  EXPECT_EQ(game.Game->Moves().Count, MoveLogSlots - 1);
  TGameTestAccess::ClickCell(*game.Game, 2, 2, 1);
  // With a slot free, the same click now paints.
  EXPECT_EQ(game.ColorAt(2, 2), ColorBush);
  EXPECT_EQ(game.Game->Moves().Count, MoveLogSlots);
}

}  // namespace
