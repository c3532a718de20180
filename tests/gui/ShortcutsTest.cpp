// The keyboard's commands: each acts through its button when that button is enabled
// and shown, and otherwise only beeps; redo brings back undone moves until the next
// new move, and a saved game holds only the moves on the board.

#include <QApplication>
#include <QPlainTextEdit>
#include <functional>

#include "PlayingFixture.h"

class ShortcutsTest : public PlayingTest {
 public:
  // Sends the key to the widget with focus, or to the form when no widget has it, so a shortcut
  // goes where a real key press would.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Form.get(), key, modifiers);
  }
  // Opens a copy of playing-small.txt named Kobito.txt for solving and presses Start, which sets
  // the clock running.
  void StartSmallGame() {
    OpenForSolving(CopyFixture("playing-small.txt", QStringLiteral("Kobito.txt")));
    Press(Find<QPushButton>("ButtonStart"));
  }
};

TEST_F(ShortcutsTest, EachActsOnlyWhenItsButtonIsEnabledAndShown) {
  // Each case holds a setup run on a fresh form, a key with its modifiers, whether the key should
  // act, and Acted, a check read from the window.
  struct Case {
    const char* What;
    std::function<void(ShortcutsTest&)> Setup;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    bool Acts;
    // What the key did, read from the window.
    std::function<bool(ShortcutsTest&)> Acted;
  };
  // The open dialog offers "Perolanth"; the save dialog the problem's name, with "_"
  // for a game.
  const auto dialogShown = [](const char* name) {
    return [name](ShortcutsTest& t) {
      return !t.Dialogs->FileDialogs.empty() && t.Dialogs->FileDialogs.back().FileName == QString::fromUtf8(name);
    };
  };
  // The Ctrl+O and Ctrl+S cases that must not act check that no file dialog opened at all.
  const auto anyDialog = [](ShortcutsTest& t) { return !t.Dialogs->FileDialogs.empty(); };
  const auto editing = [](ShortcutsTest& t) { t.ChooseMenu(0); };
  const auto solving = [](ShortcutsTest& t) { t.ChooseMenu(1); };
  // One click makes a move, so undo has something to take back.
  const auto running = [](ShortcutsTest& t) {
    t.StartSmallGame();
    t.ClickAt(1, 2);
  };
  const auto paused = [running](ShortcutsTest& t) {
    running(t);
    t.Press(t.Find<QPushButton>("ButtonPause"));
  };
  const auto isPaused = [](ShortcutsTest& t) { return t.EnabledMask() == MaskPaused; };
  // The undo bit is masked out, since whether undo is enabled depends on the moves made and not on
  // the clock running.
  const auto isRunning = [](ShortcutsTest& t) { return (t.EnabledMask() & ~CommandUndo) == MaskRunning; };
  const auto undone = [](ShortcutsTest& t) { return t.Game().Moves().Count == 0; };
  const auto sizeListShown = [](ShortcutsTest& t) { return t.Find<TRadioGroup>("RadioGroupSize")->isVisible(); };
  const Case cases[] = {
      {"Ctrl+O on the problem panel", editing, Qt::Key_O, Qt::ControlModifier, true, dialogShown("Perolanth")},
      {"Ctrl+O on the puzzle panel", solving, Qt::Key_O, Qt::ControlModifier, true, dialogShown("Perolanth")},
      {"Ctrl+O with no panel shown", [](ShortcutsTest&) {}, Qt::Key_O, Qt::ControlModifier, false, anyDialog},
      {"Ctrl+O while the clock runs", running, Qt::Key_O, Qt::ControlModifier, false, anyDialog},
      {"Ctrl+S on the problem panel", editing, Qt::Key_S, Qt::ControlModifier, true, dialogShown("")},
      {"Ctrl+S on the puzzle panel: the game's name", paused, Qt::Key_S, Qt::ControlModifier, true, dialogShown("Kobito_")},
      {"Ctrl+S while the clock runs", running, Qt::Key_S, Qt::ControlModifier, false, anyDialog},
      {"Ctrl+N on the problem panel", editing, Qt::Key_N, Qt::ControlModifier, true, sizeListShown},
      {"Ctrl+N on the puzzle panel, enabled but not shown", paused, Qt::Key_N, Qt::ControlModifier, false, sizeListShown},
      {"Ctrl+N while the clock runs", running, Qt::Key_N, Qt::ControlModifier, false, sizeListShown},
      {"Ctrl+Z after a move", running, Qt::Key_Z, Qt::ControlModifier, true, undone},
      {"Ctrl+Z while paused", paused, Qt::Key_Z, Qt::ControlModifier, false, undone},
      {"Space while the clock runs", running, Qt::Key_Space, {}, true, isPaused},
      {"Space while paused", paused, Qt::Key_Space, {}, true, isRunning},
      {"Space before Start", solving, Qt::Key_Space, {}, false, isRunning},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // Every case starts from a new form with scripted dialogs, so no state, dialog or beep carries
    // over from the case before.
    MakeForm(std::make_unique<TScriptedDialogs>());
    c.Setup(*this);
    // Dialogs opened during the setup are dropped, so Acted sees only those the key opens.
    Dialogs->FileDialogs.clear();
    const bool before = c.Acted(*this);
    // A case that should act must not show its effect before the key, or the check after it would
    // prove nothing.
    ASSERT_FALSE(before && c.Acts) << "acted before the key";
    const int movesBefore = Game().Moves().Count;
    Key(c.Key, c.Modifiers);
    EXPECT_EQ(c.Acted(*this), c.Acts);
    // A key that acts never beeps; a refused key beeps exactly once.
    EXPECT_EQ(Dialogs->Beeps, c.Acts ? 0 : 1);
    if (!c.Acts) {
      // A refused key leaves the move count as it was.
      EXPECT_EQ(Game().Moves().Count, movesBefore);
    }
  }
}

TEST_F(ShortcutsTest, F1ShowsTheHelpWhileHeldAndTheArrowsStillScroll) {
  // Press and release are sent separately, so the help shows only while F1 is held.
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : Form.get();
  QTest::keyPress(target, Qt::Key_F1);
  EXPECT_TRUE(Find<QPlainTextEdit>("MemoHelp")->isVisible());
  QTest::keyRelease(target, Qt::Key_F1);
  EXPECT_FALSE(Find<QPlainTextEdit>("MemoHelp")->isVisible());

  const QPointF centre = View().ViewCentre();
  Key(Qt::Key_Left);
  // The left arrow moves the view centre two world units to the left and keeps the whole board
  // shown.
  EXPECT_EQ(View().ViewCentre(), centre - QPointF(2, 0));
  EXPECT_TRUE(FullBoardShown());
}

// On playing-small.txt: rooms A (1,2), C (1,4) and E (2,1) of the solution.
TEST_F(ShortcutsTest, RedoMakesUndoneMovesAgainUntilTheNextNewMove) {
  StartSmallGame();
  // Each step is an action, then the expected colours of rooms A, C and E, the move count, the
  // undone count, whether Undo is enabled and whether the step beeps.
  struct Step {
    const char* What;
    std::function<void(ShortcutsTest&)> Act;
    TColor A, C, E;
    uint16_t Moves, Undone;
    bool UndoEnabled;
    bool Beeps = false;  // nothing to undo or redo
  };
  const auto click = [](int row, int col, Qt::MouseButton button) {
    return [=](ShortcutsTest& t) { t.ClickAt(row, col, button); };
  };
  const auto key = [](Qt::Key k, Qt::KeyboardModifiers m) { return [=](ShortcutsTest& t) { t.Key(k, m); }; };
  const auto undo = key(Qt::Key_Z, Qt::ControlModifier);
  const auto redo = key(Qt::Key_Y, Qt::ControlModifier);
  const auto redoShifted = key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  const TColor road = clRoadYellow, bush = clGreen, empty = clWhite;
  // Left clicks make road and right clicks make bush. A new move drops what was undone, so a later
  // redo only beeps; Ctrl+Y and Ctrl+Shift+Z both redo.
  const Step steps[] = {
      {"A road", click(1, 2, Qt::LeftButton), road, empty, empty, 1, 0, true},
      {"C bush", click(1, 4, Qt::RightButton), road, bush, empty, 2, 0, true},
      {"undo", undo, road, empty, empty, 1, 1, true},
      {"redo with Ctrl+Y", redo, road, bush, empty, 2, 0, true},
      {"redo with nothing undone", redo, road, bush, empty, 2, 0, true, true},
      {"undo", undo, road, empty, empty, 1, 1, true},
      {"undo", undo, empty, empty, empty, 0, 2, false},
      {"undo with nothing left", undo, empty, empty, empty, 0, 2, false, true},
      {"redo with Ctrl+Shift+Z", redoShifted, road, empty, empty, 1, 1, true},
      {"a new move", click(2, 1, Qt::RightButton), road, empty, bush, 2, 0, true},
      {"redo after the new move", redo, road, empty, bush, 2, 0, true, true},
      {"undo", undo, road, empty, empty, 1, 1, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.What);
    // Beeps are counted per step, as the difference from the count before it.
    const int beeps = Dialogs->Beeps;
    s.Act(*this);
    EXPECT_EQ(Dialogs->Beeps - beeps, s.Beeps ? 1 : 0);
    EXPECT_EQ(CellColour(1, 2), s.A);
    EXPECT_EQ(CellColour(1, 4), s.C);
    EXPECT_EQ(CellColour(2, 1), s.E);
    EXPECT_EQ(Game().Moves().Count, s.Moves);
    EXPECT_EQ(Game().Moves().Undone, s.Undone);
    EXPECT_EQ(Find<QPushButton>("ButtonUndo")->isEnabled(), s.UndoEnabled);
  }

  // Paused, redo waits like undo; the saved game holds only the move on the board.
  Key(Qt::Key_Space);
  ASSERT_EQ(EnabledMask(), MaskPaused);
  // While paused, Ctrl+Y redoes nothing: one move stays and E stays empty.
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Game().Moves().Count, 1);
  EXPECT_EQ(CellColour(2, 1), empty);
  // The scripted save dialog answers with this path.
  Dialogs->ChosenFiles.push_back(PathIn(QStringLiteral("Kobito_.txt")));
  Key(Qt::Key_S, Qt::ControlModifier);
  const std::string saved = ReadBytes(PathIn(QStringLiteral("Kobito_.txt")));
  // The saved file starts with the fixture's bytes unchanged; the tail holds only the move on the
  // board, not the undone one.
  EXPECT_EQ(saved.substr(0, FixtureBytes("playing-small.txt").size()), FixtureBytes("playing-small.txt"));
  EXPECT_EQ(saved.substr(FixtureBytes("playing-small.txt").size()), "   1  0\r\n   1   2   0\r\n");

  // Continued, the undone move can still be made again.
  Key(Qt::Key_Space);
  ASSERT_EQ(EnabledMask() & ~CommandUndo, MaskRunning);
  // After continuing, the move undone before the pause and the save comes back.
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(CellColour(2, 1), bush);
  EXPECT_EQ(Game().Moves().Count, 2);
}
