// The mode switch, the command masks, a new board of a chosen size, closing, and
// the questions before unsaved work is thrown away.

#include <QGuiApplication>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cstring>

#include "FormMainFixture.h"
#include "board/Board.h"
#include "game/CommandMasks.h"
#include "window/Panel.h"
#include "window/RadioGroup.h"
#include "display/ScrollBar.h"

namespace {

// Clicks the item's own button with the mouse, so the group reacts as it does to a user; setting
// the index in code does not change the mode, as the test of SetItemIndex below shows.
void ClickItem(TRadioGroup* group, int item) { QTest::mouseClick(group->Item(item), Qt::LeftButton); }

// Boards match only if both counts agree and the two Lattice objects are identical byte for byte
// over their whole size.
bool SameLattice(const TBoard& a, const TBoard& b) {
  return a.RowCount == b.RowCount && a.ColCount == b.ColCount &&
         std::memcmp(&a.Lattice, &b.Lattice, sizeof a.Lattice) == 0;
}

// Lattice indices run from 0 to twice the count, with cells at odd-odd positions and walls where
// exactly one index is odd. Skipping index 0 and the last index leaves out the frame. On a 17 by
// 17 board i and j run 1 to 33, so (2,1) is counted and the cell (1,1) is not.
int ThickInteriorEdges(const TBoard& board) {
  int count = 0;
  for (int i = 1; i < 2 * board.RowCount; ++i)
    for (int j = 1; j < 2 * board.ColCount; ++j)
      if ((i + j) % 2 == 1 && board.Lattice(i, j).Kind == KindThick) ++count;
  return count;
}

}  // namespace

// Each mask must enable exactly its listed buttons. With the bit order above, 267 = 1 + 2 + 8 +
// 256, which sets bits 0, 1, 3 and 8: New, Open, Start and OpenAll, the four buttons in its row.
TEST_F(FormMainTest, EveryMaskEnablesExactlyItsButtons) {
  // Bit order: New, Open, Save, Start, Undo, Pause, Continue, SaveAll, OpenAll.
  const std::vector<std::pair<uint16_t, std::vector<QPushButton*>>> table = {
      {267, {Find<QPushButton>("ButtonNew"), Find<QPushButton>("ButtonOpen"), Find<QPushButton>("ButtonStart"), Find<QPushButton>("ButtonOpenAll")}},
      {331, {Find<QPushButton>("ButtonNew"), Find<QPushButton>("ButtonOpen"), Find<QPushButton>("ButtonStart"), Find<QPushButton>("ButtonContinue"), Find<QPushButton>("ButtonOpenAll")}},
      {7, {Find<QPushButton>("ButtonNew"), Find<QPushButton>("ButtonOpen"), Find<QPushButton>("ButtonSave")}},
      {392, {Find<QPushButton>("ButtonStart"), Find<QPushButton>("ButtonSaveAll"), Find<QPushButton>("ButtonOpenAll")}},
      {32, {Find<QPushButton>("ButtonPause")}},
      {459, {Find<QPushButton>("ButtonNew"), Find<QPushButton>("ButtonOpen"), Find<QPushButton>("ButtonStart"), Find<QPushButton>("ButtonContinue"), Find<QPushButton>("ButtonSaveAll"),
             Find<QPushButton>("ButtonOpenAll")}},
      {395, {Find<QPushButton>("ButtonNew"), Find<QPushButton>("ButtonOpen"), Find<QPushButton>("ButtonStart"), Find<QPushButton>("ButtonSaveAll"), Find<QPushButton>("ButtonOpenAll")}},
  };
  for (const auto& [mask, enabled] : table) {
    GameView().SetUndoEnabled(true);
    GameView().SetCommandButtons(mask);
    for (QPushButton* button : CommandButtons()) {
      // Every command button is checked, not just the listed ones, so a button enabled by mistake
      // fails as well as one left off.
      const bool expected = std::find(enabled.begin(), enabled.end(), button) != enabled.end();
      EXPECT_EQ(button->isEnabled(), expected) << "mask " << mask << ", " << button->text().toStdString();
    }
    EXPECT_FALSE(Find<QPushButton>("ButtonUndo")->isEnabled());
  }
}

// Item 0 gives editing and item 1 gives solving. Each click sets the mode and the mask and shows
// only that mode's panel. The last click checks that going back to editing restores its state.
TEST_F(FormMainTest, ChoosingAModeShowsItsPanelAndSetsItsCommands) {
  ClickItem(Find<TRadioGroup>("RadioGroupMenu"), 0);
  EXPECT_EQ(Board().Mode, ModeEditing);
  EXPECT_EQ(EnabledMask(), MaskEditing);
  EXPECT_TRUE(Find<TPanel>("PanelProblem")->isVisible());
  EXPECT_FALSE(Find<TPanel>("PanelPuzzle")->isVisible());

  ClickItem(Find<TRadioGroup>("RadioGroupMenu"), 1);
  EXPECT_EQ(Board().Mode, ModeIdle);
  EXPECT_EQ(EnabledMask(), MaskSolving);
  EXPECT_FALSE(Find<TPanel>("PanelProblem")->isVisible());
  EXPECT_TRUE(Find<TPanel>("PanelPuzzle")->isVisible());

  ClickItem(Find<TRadioGroup>("RadioGroupMenu"), 0);
  EXPECT_EQ(Board().Mode, ModeEditing);
  EXPECT_EQ(EnabledMask(), MaskEditing);
}

// SetItemIndex moves the selection without counting as a click, so the mode stays idle and the
// start-up mask stays. The test then fakes a running game and clicks the chosen item again, which
// must leave both alone.
TEST_F(FormMainTest, OnlyAUsersClickThatChangesTheModeCounts) {
  Find<TRadioGroup>("RadioGroupMenu")->SetItemIndex(0);
  EXPECT_EQ(Board().Mode, ModeIdle);
  EXPECT_EQ(EnabledMask(), MaskProblemShown);
  EXPECT_FALSE(Find<TPanel>("PanelProblem")->isVisible());

  ClickItem(Find<TRadioGroup>("RadioGroupMenu"), 1);
  // A running clock: clicking the chosen mode again must not stop play.
  TGameTestAccess::Board(Game()).Mode = ModeSolving;
  // Mask 32 is bit 5 alone, Pause, the single button a running game leaves enabled; the test
  // expects it to equal MaskRunning.
  GameView().SetCommandButtons(32);
  ClickItem(Find<TRadioGroup>("RadioGroupMenu"), 1);
  EXPECT_EQ(Board().Mode, ModeSolving);
  EXPECT_EQ(EnabledMask(), MaskRunning);
}

// New opens the size list and the timer is started by hand. Switching modes must stop neither.
TEST_F(FormMainTest, ModeSwitchLeavesTheClockAndTheSizeListAlone) {
  ClickItem(Find<TRadioGroup>("RadioGroupMenu"), 0);
  QTest::mouseClick(Find<QPushButton>("ButtonNew"), Qt::LeftButton);
  ASSERT_TRUE(Find<TRadioGroup>("RadioGroupSize")->isVisible());
  GameView().SetTimerEnabled(true);

  ClickItem(Find<TRadioGroup>("RadioGroupMenu"), 1);
  EXPECT_TRUE(Find<QTimer>("Timer")->isActive());
  EXPECT_TRUE(Find<TRadioGroup>("RadioGroupSize")->isVisible());
  // Hidden members take no room: the size list sits under the shown panel.
  Find<TPanel>("PanelMain")->layout()->activate();
  // The layout is activated first so the geometry reflects what is shown. Top equal to bottom + 1
  // means the size list follows the shown panel with no gap, and the hidden panel takes no height.
  EXPECT_EQ(Find<TRadioGroup>("RadioGroupSize")->geometry().top(), Find<TPanel>("PanelPuzzle")->geometry().bottom() + 1);
  ClickItem(Find<TRadioGroup>("RadioGroupMenu"), 0);
  Find<TPanel>("PanelMain")->layout()->activate();
  EXPECT_EQ(Find<TRadioGroup>("RadioGroupSize")->geometry().top(), Find<TPanel>("PanelProblem")->geometry().bottom() + 1);
  // The problem panel also sits right under the menu, with no room kept for the hidden puzzle
  // panel.
  EXPECT_EQ(Find<TPanel>("PanelProblem")->geometry().top(), Find<TRadioGroup>("RadioGroupMenu")->geometry().bottom() + 1);
}

// The work is marked unsaved and one Yes is queued. New must ask once, then clear the walls, keep
// 17 by 17 and show the size list with no item chosen.
TEST_F(FormMainTest, NewProblemClearsTheBoardAndOffersTheSizes) {
  ClickItem(Find<TRadioGroup>("RadioGroupMenu"), 0);
  // The sample must have interior walls to begin with, or the zero count later would prove
  // nothing.
  ASSERT_GT(ThickInteriorEdges(Board()), 0);
  TGameTestAccess::SetModified(Game(), true);
  Dialogs->Answers = {true};
  QTest::mouseClick(Find<QPushButton>("ButtonNew"), Qt::LeftButton);

  ASSERT_EQ(Dialogs->Warnings.size(), 1u);
  EXPECT_EQ(Dialogs->Warnings[0], QStringLiteral("保存してませんが，新しい問題を作りますか ? "));
  EXPECT_EQ(Board().RowCount, 17);
  EXPECT_EQ(Board().ColCount, 17);
  EXPECT_EQ(ThickInteriorEdges(Board()), 0);
  EXPECT_TRUE(Find<TRadioGroup>("RadioGroupSize")->isVisible());
  EXPECT_EQ(Find<TRadioGroup>("RadioGroupSize")->ItemIndex(), -1);
  // Clearing the board does not count as saving, so the work stays unsaved.
  EXPECT_TRUE(Game().Modified());
  EXPECT_EQ(Board().Mode, ModeEditing);
  EXPECT_EQ(EnabledMask(), MaskEditing);
  // Only the frame is drawn: the sample's walls are gone from the picture.
  EXPECT_EQ(PixelAt(ScreenOf(-16, -15) + QPoint(0, 2)), 0xFFFFFFu);

  // Still unsaved, so the next new problem asks again.
  QTest::mouseClick(Find<QPushButton>("ButtonNew"), Qt::LeftButton);
  // The work is still unsaved, so New asks again. No Yes is queued this time, and the scripted box
  // answers Cancel.
  EXPECT_EQ(Dialogs->Warnings.size(), 2u);
}

// No answer is queued, so the scripted ConfirmWarning returns false. Board, picture, size list,
// unsaved flag and mask must all be as before the click.
TEST_F(FormMainTest, CancelledNewProblemChangesNothing) {
  ClickItem(Find<TRadioGroup>("RadioGroupMenu"), 0);
  TGameTestAccess::SetModified(Game(), true);
  // The board and the picture are copied before the click so they can be compared after it.
  auto before = std::make_unique<TBoard>(Board());
  const QImage picture = Picture().copy();

  QTest::mouseClick(Find<QPushButton>("ButtonNew"), Qt::LeftButton);

  EXPECT_EQ(Dialogs->Warnings.size(), 1u);
  EXPECT_TRUE(SameLattice(Board(), *before));
  EXPECT_EQ(Picture(), picture);
  EXPECT_FALSE(Find<TRadioGroup>("RadioGroupSize")->isVisible());
  EXPECT_TRUE(Game().Modified());
  EXPECT_EQ(EnabledMask(), MaskEditing);
}

// With nothing unsaved, New goes straight to the size list without a question.
TEST_F(FormMainTest, NewProblemWithoutChangesAsksNothing) {
  ClickItem(Find<TRadioGroup>("RadioGroupMenu"), 0);
  QTest::mouseClick(Find<QPushButton>("ButtonNew"), Qt::LeftButton);
  EXPECT_TRUE(Dialogs->Warnings.empty());
  EXPECT_TRUE(Find<TRadioGroup>("RadioGroupSize")->isVisible());
}

// Each item maps to a size and a problem name. The cases run out of item order, so each size is
// chosen starting from a board left by a different one.
TEST_F(FormMainTest, ChoosingASizeMakesAFreshFittedBoard) {
  struct TCase {
    int Item;
    int Rows;
    int Columns;
    const char* Name;
  };
  const TCase cases[] = {{2, 31, 45, "PerolanthH"}, {0, 10, 10, "Perolanth"},
                         {3, 50, 64, "PerolanthS"}, {1, 17, 17, "PerolanthG"}};
  ClickItem(Find<TRadioGroup>("RadioGroupMenu"), 0);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // A failed assertion ends this case only.
    [&] {
      // The view is scrolled away first, so the later check of the view centre at (0,0) shows that
      // choosing a size re-centres it.
      View().ScrollTo(3, -2);
      QTest::mouseClick(Find<QPushButton>("ButtonNew"), Qt::LeftButton);
      // After New nothing is selected, so clicking c.Item always changes the selection, even when
      // the same size was chosen before.
      ASSERT_EQ(Find<TRadioGroup>("RadioGroupSize")->ItemIndex(), -1);
      ClickItem(Find<TRadioGroup>("RadioGroupSize"), c.Item);

      EXPECT_EQ(Board().RowCount, c.Rows);
      EXPECT_EQ(Board().ColCount, c.Columns);
      EXPECT_EQ(ThickInteriorEdges(Board()), 0);
      EXPECT_EQ(Game().Problem().Name, c.Name);
      EXPECT_TRUE(Form->windowTitle().contains(QString::fromUtf8(c.Name))) << Form->windowTitle().toStdString();
      // No file is queued, so the save dialog is recorded and cancelled. Its filter index is Item
      // + 1 because the filters list the sizes in item order starting at 1. For example, item 2
      // gives index 3, the PerolanthH pattern.
      QTest::mouseClick(Find<QPushButton>("ButtonSave"), Qt::LeftButton);  // shown, then cancelled
      ASSERT_FALSE(Dialogs->FileDialogs.empty());
      EXPECT_EQ(Dialogs->FileDialogs.back().FilterIndex, c.Item + 1);
      EXPECT_FALSE(Find<TRadioGroup>("RadioGroupSize")->isVisible());
      // Unlike New alone, choosing a size leaves the work counted as saved.
      EXPECT_FALSE(Game().Modified());
      EXPECT_EQ(Board().Mode, ModeEditing);

      // The board spans 2 × Rows + 2 world units high and 2 × Columns + 2 wide. The unit is the
      // smaller fit, held between 3 and 40. For 31 by 45, a 640-pixel-high surface gives 640 / 64
      // = 10.
      const int unit = std::clamp(std::min(Image()->height() / (2 * c.Rows + 2),
                                           Image()->width() / (2 * c.Columns + 2)), 3, 40);
      EXPECT_EQ(Image()->Unit, unit);
      EXPECT_EQ(View().ViewCentre(), QPointF(0, 0));
      EXPECT_EQ(ScreenOf(0, 0), View().ScreenCentre());
      // The scroll ranges are in world units, so they run to ±Columns across and ±Rows down.
      EXPECT_EQ(Find<TScrollBar>("HorizontalScrollBar")->maximum(), c.Columns);
      EXPECT_EQ(Find<TScrollBar>("VerticalScrollBar")->minimum(), -c.Rows);
      // The frame corner is black. One unit in on both axes is the first cell's centre, which is
      // white because no inner walls exist.
      EXPECT_EQ(PixelAt(ScreenOf(-c.Columns, -c.Rows)), 0u);
      EXPECT_EQ(PixelAt(ScreenOf(1 - c.Columns, 1 - c.Rows)), 0xFFFFFFu);
    }();
  }
}

// The six cases cover both ways of closing, saved and unsaved work, and Cancel and Yes. Only
// unsaved work asks. Cancel keeps the window open and Yes closes it.
TEST_F(FormMainTest, CloseAsksOnlyWhenWorkIsUnsaved) {
  struct TCase {
    const char* Name;
    bool UseButton;
    bool Modified;
    std::deque<bool> Answers;
    bool StaysOpen;
  };
  const TCase cases[] = {
      {"button, saved", true, false, {}, false},
      {"button, unsaved, Cancel", true, true, {false}, true},
      {"button, unsaved, Yes", true, true, {true}, false},
      {"title bar, saved", false, false, {}, false},
      {"title bar, unsaved, Cancel", false, true, {false}, true},
      {"title bar, unsaved, Yes", false, true, {true}, false},
  };
  // Closing the last window would otherwise end the event loops of later tests.
  const bool quitOnClose = QGuiApplication::quitOnLastWindowClosed();
  QGuiApplication::setQuitOnLastWindowClosed(false);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // A failed assertion ends this case only.
    [&] {
      // The window is shown again at the start of each case, because the case before may have
      // closed it.
      Form->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
      Dialogs->Warnings.clear();
      Dialogs->Answers = c.Answers;
      TGameTestAccess::SetModified(Game(), c.Modified);
      if (c.UseButton)
        QTest::mouseClick(Find<QPushButton>("ButtonClose"), Qt::LeftButton);
      else
        Form->close();
      EXPECT_EQ(Form->isVisible(), c.StaysOpen);
      // Closing, whether answered or not, never changes the unsaved flag.
      EXPECT_EQ(Game().Modified(), c.Modified);
      if (c.Modified) {
        ASSERT_EQ(Dialogs->Warnings.size(), 1u);
        EXPECT_EQ(Dialogs->Warnings[0], QStringLiteral("保存してませんが，終了しますか"));
      } else {
        EXPECT_TRUE(Dialogs->Warnings.empty());
      }
    }();
  }
  QGuiApplication::setQuitOnLastWindowClosed(quitOnClose);
}

// Each TGameView call must reach its widget: the caption goes to the title, the time to PanelTime,
// plus the undo button, the timer, and messages and warnings through the dialogs.
TEST_F(FormMainTest, GameViewReachesTheWindow) {
  GameView().SetCaption("Perolanth　最高記録 1分 5秒");
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Perolanth　最高記録 1分 5秒"));
  GameView().ShowTime("   1分 5秒");
  EXPECT_EQ(Find<TPanel>("PanelTime")->text(), QStringLiteral("   1分 5秒"));
  GameView().SetUndoEnabled(true);
  EXPECT_TRUE(Find<QPushButton>("ButtonUndo")->isEnabled());
  GameView().SetTimerEnabled(true);
  EXPECT_TRUE(Find<QTimer>("Timer")->isActive());
  GameView().SetTimerEnabled(false);
  EXPECT_FALSE(Find<QTimer>("Timer")->isActive());
  GameView().ShowMessage("解けました");
  ASSERT_EQ(Dialogs->Messages.size(), 1u);
  EXPECT_EQ(Dialogs->Messages[0], QStringLiteral("解けました"));
  Dialogs->Answers = {true};
  // One Yes is queued, so the first question returns true. The second finds the queue empty and
  // gets Cancel.
  EXPECT_TRUE(GameView().ConfirmWarning("最初からやり直しますか ? "));
  EXPECT_FALSE(GameView().ConfirmWarning("最初からやり直しますか ? "));
}
