/*
 * Checks ProblemPicture, which returns a new board showing the problem of a game in play. Every
 * site keeps its kind and room, and every mark but the dot, which becomes none. Every room colour
 * is empty and the mode is idle, while the played board keeps its snapshot and stays in solving
 * mode.
 */
#include <gtest/gtest.h>

#include "GameBoards.h"
#include "game/ProblemPicture.h"

namespace {

// A game in play: road and bush painted, a dot put down, the clock running.
TEST(ProblemPicture, ShowsTheProblemWithEveryRoomEmptyAndLeavesTheGameAlone) {
  TTestGame game;
  game.Start(PaintRooms, {"S..o", "...G"});
  game.Click(1, 3, 0);
  game.Click(1, 3, 0);  // a dot on the road just painted
  // Button 1 paints the room of cell (2, 1) bush, so rooms of both colours are on the board.
  game.Click(2, 1, 1);
  const TBoard& played = game.Game->Board();
  ASSERT_EQ(played.Cell(1, 3).Mark, MarkDot);
  ASSERT_EQ(played.RoomOf(2, 1).Color, ColorBush);
  const TBoardSnapshot before = TakeSnapshot(played);

  const auto picture = ProblemPicture(played);
  EXPECT_EQ(TakeSnapshot(played), before);
  EXPECT_EQ(played.Mode, ModeSolving);
  EXPECT_EQ(picture->Mode, ModeIdle);
  EXPECT_EQ(picture->RoomCount, played.RoomCount);
  for (int room = 1; room <= picture->RoomCount; ++room) EXPECT_EQ(picture->Rooms[room].Color, ColorEmpty) << room;
  for (int i = 0; i <= 2 * played.RowCount; ++i) {
    for (int j = 0; j <= 2 * played.ColCount; ++j) {
      const TLatticeSite& site = picture->Lattice(i, j);
      const TLatticeSite& was = played.Lattice(i, j);
      EXPECT_EQ(site.Kind, was.Kind) << i << ", " << j;
      EXPECT_EQ(site.Room, was.Room) << i << ", " << j;
      EXPECT_EQ(site.Mark, was.Mark == MarkDot ? MarkNone : was.Mark) << i << ", " << j;
    }
  }
}

}  // namespace
