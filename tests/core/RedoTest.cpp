// Making undone moves again: each kind of move, several in order, the end of the
// undone moves at the next new move or start, and a move the rules now refuse.

#include <gtest/gtest.h>

#include <functional>

#include "GameBoards.h"

namespace {

TEST(RedoMove, MakesEachKindOfMoveAgain) {
  for (const TMoveKindCase& t : MoveKindCases) {
    SCOPED_TRACE(t.Name);
    TTestGame game;
    game.Start(PaintRooms, PaintMarks);
    Play(game, t.Setup);
    game.Click(t.Move.Row, t.Move.Col, t.Move.Button);
    const TBoardSnapshot after = TakeSnapshot(game.Game->Board());
    const uint16_t count = game.Game->Moves().Count;
    game.Game->UndoLastMove();
    ASSERT_NE(TakeSnapshot(game.Game->Board()), after);
    EXPECT_EQ(game.Game->Moves().Undone, 1);
    EXPECT_TRUE(game.View.RedoEnabled);
    TGameTestAccess::SetModified(*game.Game, false);

    game.Game->RedoMove();
    EXPECT_EQ(TakeSnapshot(game.Game->Board()), after);
    EXPECT_EQ(game.Game->Moves().Count, count);
    const TMoveRec logged = game.Game->Moves().Moves[count];
    EXPECT_EQ(logged.Row, t.Move.Row);
    EXPECT_EQ(logged.Col, t.Move.Col);
    EXPECT_EQ(logged.Button, t.Move.Button);
    EXPECT_EQ(game.Game->Moves().Undone, 0);
    EXPECT_FALSE(game.View.RedoEnabled);
    EXPECT_TRUE(game.View.UndoEnabled);
    EXPECT_TRUE(game.Game->Modified());
  }
}

// Three moves taken back and made again, one at a time, come back in their order;
// the board at every step is the one the moves left there.
TEST(RedoMove, MakesSeveralUndoneMovesAgainInOrder) {
  TTestGame game;
  game.Start(PaintRooms, PaintMarks);
  std::vector<TBoardSnapshot> boards{TakeSnapshot(game.Game->Board())};
  for (const TClickStep& s : std::vector<TClickStep>{{1, 3, 0}, {2, 2, 1}, {1, 3, 0}}) {
    game.Click(s.Row, s.Col, s.Button);
    boards.push_back(TakeSnapshot(game.Game->Board()));
  }
  for (int k = 3; k > 0; --k) game.Game->UndoLastMove();
  EXPECT_EQ(TakeSnapshot(game.Game->Board()), boards[0]);
  EXPECT_FALSE(game.View.UndoEnabled);
  EXPECT_EQ(game.Game->Moves().Undone, 3);

  for (uint16_t k = 1; k <= 3; ++k) {
    game.Game->RedoMove();
    EXPECT_EQ(TakeSnapshot(game.Game->Board()), boards[k]) << "redo " << k;
    EXPECT_EQ(game.Game->Moves().Count, k);
    EXPECT_EQ(game.Game->Moves().Undone, 3 - k);
    EXPECT_EQ(game.View.RedoEnabled, k < 3);
  }
  game.Game->RedoMove();  // nothing left to make again
  EXPECT_EQ(TakeSnapshot(game.Game->Board()), boards[3]);
  EXPECT_EQ(game.Game->Moves().Count, 3);
}

TEST(RedoMove, ANewMoveOrANewGameEndsTheUndoneMoves) {
  struct Case {
    const char* Name;
    std::function<void(TTestGame&)> Between;
  };
  const Case cases[] = {
      {"a new move", [](TTestGame& game) { game.Click(1, 4, 1); }},
      {"a new game", [](TTestGame& game) { game.Game->StartGame(); }},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.Name);
    TTestGame game;
    game.View.Answers = {true};  // starting again over logged moves asks first
    game.Start(PaintRooms, PaintMarks);
    Play(game, {{1, 3, 0}, {2, 2, 1}});
    game.Game->UndoLastMove();
    game.Game->UndoLastMove();
    t.Between(game);
    EXPECT_EQ(game.Game->Moves().Undone, 0);
    EXPECT_FALSE(game.View.RedoEnabled);
    const TBoardSnapshot before = TakeSnapshot(game.Game->Board());
    const uint16_t count = game.Game->Moves().Count;
    game.Game->RedoMove();
    EXPECT_EQ(TakeSnapshot(game.Game->Board()), before);
    EXPECT_EQ(game.Game->Moves().Count, count);
  }
}

// Room d painted road, taken back; meanwhile room e has turned road, so painting d
// road again would close a 2 x 2 road block with the Ｓ room.
TEST(RedoMove, AMoveTheRulesNowRefuseDoesNothingAndEndsTheUndoneMoves) {
  TTestGame game;
  game.Start(PaintRooms, PaintMarks);
  Play(game, {{1, 4, 1}, {2, 1, 0}});
  game.Game->UndoLastMove();
  game.Game->UndoLastMove();
  TGameTestAccess::SetRoomColor(*game.Game, game.Game->Board().Cell(2, 2).Room, ColorRoad);
  game.Game->RedoMove();  // the bush of room f comes back
  ASSERT_EQ(game.ColorAt(1, 4), ColorBush);
  const TBoardSnapshot before = TakeSnapshot(game.Game->Board());
  game.View.Calls.clear();

  game.Game->RedoMove();
  EXPECT_EQ(TakeSnapshot(game.Game->Board()), before);
  EXPECT_EQ(game.ColorAt(2, 1), ColorEmpty);
  EXPECT_EQ(game.Game->Moves().Count, 1);
  EXPECT_EQ(game.Game->Moves().Undone, 0);
  EXPECT_FALSE(game.View.RedoEnabled);
  for (const TRecordingView::TCall& call : game.View.Calls) {
    EXPECT_NE(call.What, "RoomPainted");
    EXPECT_NE(call.What, "MarkChanged");
  }
}

}  // namespace
