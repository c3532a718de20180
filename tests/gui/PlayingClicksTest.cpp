// Solving clicks on the board's pixels: which cell a release picks, what it does
// to the room, the verdict after it, and undo.

#include <optional>

#include "PlayingFixture.h"
#include "game/CommandMasks.h"

namespace {

// The verdict every full board in AFullBoardIsJudgedAtEveryClickButNotAfterUndo receives; each
// judging there adds one more copy of this text to Dialogs->Messages.
const QString Disconnected = QStringLiteral("すべての道はつながっていないといけません");

}  // namespace

// Each test here begins on the 4 x 4 fixture, copied as Kobito.txt, opened for solving and
// started, so the first click lands on a running game with no moves.
class PlayingClicksTest : public PlayingTest {
 protected:
  void SetUp() override {
    PlayingTest::SetUp();
    OpenForSolving(CopyFixture("playing-small.txt", QStringLiteral("Kobito.txt")));
    Press(Find<QPushButton>("ButtonStart"));
  }
  // Goes through WorldToScreen so that cases can aim at lines, corners and the frame between
  // cells, not only at cell centres; no modifier key is held.
  void ClickAtWorld(double x, double y, Qt::MouseButton button) {
    QTest::mouseClick(Image(), button, {}, Image()->WorldToScreen(x, y));
  }
};

TEST_F(PlayingClicksTest, AReleasePicksTheCellUnderItAndLinesGoToTheEvenSide) {
  struct TCase {
    const char* What;
    double X, Y;  // world point; the 4 x 4 board spans -4 ... 4 both ways
    Qt::MouseButton Button;
    std::optional<QPoint> Painted;  // a cell of the room that the click paints
    TColor Colour;
    bool Modified;
  };
  // With the board spanning -4 to 4 over four cells, each cell is 2 wide: (-1, -3) falls in column
  // 2 (-2 to 0) and row 1 (-4 to -2), the centre of (1,2), while x = 2 is the border of columns 3
  // and 4. Painted is a cell of the painted room, not the cell clicked. The Ｓ case marks the game
  // modified yet records no move.
  const std::vector<TCase> cases = {
      {"centre of (1,2), room A", -1, -3, Qt::LeftButton, QPoint(1, 3), clRoadYellow, true},
      {"line between columns 3 and 4", 2, -3, Qt::LeftButton, QPoint(3, 4), clRoadYellow, true},
      {"line between columns 1 and 2", -2, 1, Qt::LeftButton, QPoint(3, 3), clRoadYellow, true},
      {"line between rows 1 and 2", -1, -2, Qt::RightButton, QPoint(2, 1), clGreen, true},
      {"corner of rows 2, 3 and columns 3, 4", 2, 0, Qt::RightButton, QPoint(4, 4), clGreen, true},
      {"on the bottom frame, inside its centre line", -1, 3.9, Qt::RightButton, QPoint(4, 3), clGreen, true},
      {"left of the board", -4.5, -3, Qt::LeftButton, std::nullopt, 0, false},
      {"below the board", -1, 4.5, Qt::LeftButton, std::nullopt, 0, false},
      {"middle button on a cell", -1, 1, Qt::MiddleButton, std::nullopt, 0, false},
      {"left on Ｓ, which changes nothing", -3, -3, Qt::LeftButton, std::nullopt, 0, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    // Pausing and then starting again, with one Yes queued for the question Start may ask, brings
    // each case back to no moves and a disabled Undo.
    Press(Find<QPushButton>("ButtonPause"));
    Dialogs->Answers = {true};
    Press(Find<QPushButton>("ButtonStart"));
    // Cleared so that Modified afterwards reflects this case's click alone.
    TGameTestAccess::SetModified(Game(), false);
    ClickAtWorld(c.X, c.Y, c.Button);
    EXPECT_EQ(Game().Modified(), c.Modified);
    if (c.Painted) {
      EXPECT_EQ(Game().Moves().Count, 1);
      EXPECT_EQ(CellColour(c.Painted->x(), c.Painted->y()), c.Colour);
      EXPECT_TRUE(Find<QPushButton>("ButtonUndo")->isEnabled());
    } else {
      EXPECT_EQ(Game().Moves().Count, 0);
      EXPECT_FALSE(Find<QPushButton>("ButtonUndo")->isEnabled());
    }
  }
  // None of these single clicks may raise a message box.
  EXPECT_TRUE(Dialogs->Messages.empty());

  // With Ctrl held the click is a view drag, never a move.
  Press(Find<QPushButton>("ButtonPause"));
  Dialogs->Answers = {true};
  Press(Find<QPushButton>("ButtonStart"));
  // Checked because the restart relies on the queued Yes; without it the Ctrl click would not be
  // tested in solving mode.
  ASSERT_EQ(Game().Board().Mode, ModeSolving);
  TGameTestAccess::SetModified(Game(), false);
  QTest::mouseClick(Image(), Qt::LeftButton, Qt::ControlModifier, CellCentre(1, 2));
  EXPECT_EQ(Game().Moves().Count, 0);
  EXPECT_FALSE(Game().Modified());
}

// The third click would close a block, so it is dropped: the count stays at the two earlier moves
// and neither cell of the E room is painted, yet the game counts as modified and no box appears.
TEST_F(PlayingClicksTest, APaintingThatClosesABlockIsRefusedSilently) {
  ClickAt(1, 2);
  ClickAt(3, 1);
  ClickAt(2, 1);  // E road would fill the block of Ｓ, A and E
  EXPECT_EQ(Game().Moves().Count, 2);
  EXPECT_EQ(CellColour(2, 1), clWhite);
  EXPECT_EQ(CellColour(2, 2), clWhite);
  EXPECT_TRUE(Game().Modified());
  EXPECT_TRUE(Dialogs->Messages.empty());
}

// After the fifth click fills the board, a wrong board is reported but the timer keeps running and
// the mode stays solving, so the player can go on.
TEST_F(PlayingClicksTest, AFullBoardIsJudgedAtEveryClickButNotAfterUndo) {
  for (const QPoint cell : {QPoint(1, 2), QPoint(2, 1), QPoint(1, 4), QPoint(4, 2)})
    ClickAt(cell.x(), cell.y(), Qt::RightButton);
  EXPECT_TRUE(Dialogs->Messages.empty());
  ClickAt(3, 1);
  ASSERT_EQ(Dialogs->Messages.size(), 1u);
  EXPECT_EQ(Dialogs->Messages[0], Disconnected);
  EXPECT_TRUE(Find<QTimer>("Timer")->isActive());
  EXPECT_EQ(Game().Board().Mode, ModeSolving);

  ClickAt(1, 1);  // changes nothing, judged again
  ASSERT_EQ(Dialogs->Messages.size(), 2u);
  EXPECT_EQ(Dialogs->Messages[1], Disconnected);

  // Emptying a room and undoing that fills the board again, but only the next
  // click judges it.
  ClickAt(1, 2);
  EXPECT_EQ(CellColour(1, 3), clWhite);
  // Cleared before Undo, so the check after it shows that Undo does not mark the game modified.
  TGameTestAccess::SetModified(Game(), false);
  Press(Find<QPushButton>("ButtonUndo"));
  EXPECT_EQ(CellColour(1, 3), clGreen);
  // Undo refills the board without judging it; only the click that follows adds the third verdict.
  EXPECT_EQ(Dialogs->Messages.size(), 2u);
  EXPECT_FALSE(Game().Modified());
  ClickAt(1, 1);
  ASSERT_EQ(Dialogs->Messages.size(), 3u);
  EXPECT_EQ(Dialogs->Messages[2], Disconnected);
}

// Three moves, then three Undo presses: each pair in steps is the move count and Undo's state
// after one press, Undo turning off only when no move is left.
TEST_F(PlayingClicksTest, UndoTakesMovesBackWithoutMarkingAChange) {
  ClickAt(1, 2);
  ClickAt(1, 3);  // a dot on the road
  ClickAt(3, 2, Qt::RightButton);
  EXPECT_EQ(Game().Board().Cell(1, 3).Mark, MarkDot);
  TGameTestAccess::SetModified(Game(), false);

  const std::vector<std::pair<int, bool>> steps = {{2, true}, {1, true}, {0, false}};
  for (const auto& [moves, undoEnabled] : steps) {
    Press(Find<QPushButton>("ButtonUndo"));
    EXPECT_EQ(Game().Moves().Count, moves);
    EXPECT_EQ(Find<QPushButton>("ButtonUndo")->isEnabled(), undoEnabled);
  }
  EXPECT_EQ(Game().Board().Cell(1, 3).Mark, MarkNone);
  EXPECT_EQ(CellColour(1, 2), clWhite);
  EXPECT_EQ(CellColour(3, 2), clWhite);
  EXPECT_FALSE(Game().Modified());
}

// Uses PlayingTest directly, because it needs the 2 x 3 fixture instead of the 4 x 4 one.
TEST_F(PlayingTest, ARoadPastACircleOffThePathIsNamedAndItsDotsWipedAfterwards) {
  // 2 x 3: Ｓ . Ｇ over ○ . . ; the road from Ｓ to Ｇ leaves ○ on a branch.
  OpenForSolving(CopyFixture("playing-offpath.txt", QStringLiteral("Abseits.txt")));
  Press(Find<QPushButton>("ButtonStart"));
  ClickAt(1, 2);
  ClickAt(2, 2, Qt::RightButton);
  ClickAt(2, 3, Qt::RightButton);
  ASSERT_EQ(Dialogs->Messages.size(), 1u);
  EXPECT_EQ(Dialogs->Messages[0], QStringLiteral("すべての○を通り，△を通らずに，\rＳからＧに行かないといけません"));
  // The dot-free (1,2) after the verdict is the wiping the test name speaks of.
  EXPECT_EQ(Game().Board().Cell(1, 2).Mark, MarkNone);
  EXPECT_EQ(Game().Board().Mode, ModeSolving);
  EXPECT_TRUE(Find<QTimer>("Timer")->isActive());
  // The game stays running with Undo on, so the off-path road can still be taken back.
  EXPECT_EQ(EnabledMask(), MaskRunning | CommandUndo);
}
