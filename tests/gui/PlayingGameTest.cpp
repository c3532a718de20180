// Whole games played through the window: opened with the puzzle panel's dialog,
// solved by clicks on the board against the clock, saved, reopened and continued.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "PlayingFixture.h"
#include "files/ProblemText.h"
#include "game/CommandMasks.h"
#include "window/Dialogs.h"

namespace {

const QString Congratulation = QStringLiteral("　　お　め　で　と　う　　");

// Moves of the solution, each on a cell of its own room: A and B road, C, D, E bush.
struct TMove {
  int Row;
  int Col;
  Qt::MouseButton Button;
};
const std::vector<TMove> Solution = {
    {1, 3, Qt::LeftButton}, {3, 2, Qt::LeftButton}, {2, 4, Qt::RightButton},
    {4, 3, Qt::RightButton}, {2, 2, Qt::RightButton},
};
// The same moves as lines of a saved game.
const std::string SolutionLines = "   1   3   0\r\n   3   2   0\r\n   2   4   1\r\n   4   3   1\r\n   2   2   1\r\n";

std::string Caption(const char* nameAndTime) {
  return std::string("Quorbelパズル　Perolanth　　　") + nameAndTime;
}

}  // namespace

TEST_F(PlayingTest, APuzzleSolvedFromStartRecordsItsBestTimeAndAnswer) {
  const QString problem = CopyFixture("playing-small.txt", QStringLiteral("Kobito.txt"));
  OpenForSolving(problem);
  EXPECT_EQ(EnabledMask(), MaskProblemShown);
  EXPECT_EQ(Form->windowTitle().toStdString(), Caption("Kobito     60000分 0秒"));
  // The rooms with symbols are road from the start, every other room empty.
  EXPECT_EQ(CellColour(1, 1), clRoadYellow);
  EXPECT_EQ(CellColour(1, 2), clWhite);

  Press(Find<QPushButton>("ButtonStart"));
  EXPECT_EQ(EnabledMask(), MaskRunning);
  EXPECT_TRUE(Find<QTimer>("Timer")->isActive());
  for (std::size_t k = 0; k < Solution.size(); ++k) {
    if (k == Solution.size() - 1) {
      Clock->Now += 42;
      Tick();
      EXPECT_EQ(TimeShown(), QStringLiteral("   0分42秒"));
    }
    ClickAt(Solution[k].Row, Solution[k].Col, Solution[k].Button);
    EXPECT_EQ(Game().Moves().Count, static_cast<uint16_t>(k + 1));
  }

  ASSERT_EQ(Dialogs->Messages.size(), 1u);
  EXPECT_EQ(Dialogs->Messages[0], Congratulation);
  EXPECT_EQ(EnabledMask(), MaskSolved);
  EXPECT_EQ(Game().Board().Mode, ModeIdle);
  EXPECT_FALSE(Find<QTimer>("Timer")->isActive());
  EXPECT_FALSE(Game().Modified());  // the answer file is a file written
  const std::vector<std::pair<QPoint, TColor>> colours = {
      {{1, 2}, clRoadYellow}, {{1, 3}, clRoadYellow}, {{3, 1}, clRoadYellow}, {{3, 3}, clRoadYellow},
      {{1, 4}, clGreen},      {{4, 4}, clGreen},      {{4, 2}, clGreen},      {{2, 1}, clGreen},
  };
  for (const auto& [cell, colour] : colours)
    EXPECT_EQ(CellColour(cell.x(), cell.y()), colour) << cell.x() << "," << cell.y();

  EXPECT_EQ(ReadBytes(PathIn(QStringLiteral("RecPerolanth.txt"))),
            "Kobito                      42          2026/12/17\r\n");
  EXPECT_EQ(ReadBytes(PathIn(QStringLiteral("Kobito_Kotae.txt"))),
            FixtureBytes("playing-small.txt") + "   5  42\r\n" + SolutionLines);

  // Clicks after the solution do nothing.
  ClickAt(4, 3, Qt::LeftButton);
  EXPECT_EQ(Game().Moves().Count, static_cast<uint16_t>(Solution.size()));
  EXPECT_EQ(Dialogs->Messages.size(), 1u);

  OpenForSolving(problem);
  EXPECT_EQ(Form->windowTitle().toStdString(), Caption("Kobito         0分42秒"));
  EXPECT_EQ(Game().Times().BestSeconds, 42);
}

TEST_F(PlayingTest, TheAnswerFileReplaysTheSolutionWithoutANewRecord) {
  OpenForSolving(CopyFixture("playing-small.txt", QStringLiteral("Kobito.txt")));
  Press(Find<QPushButton>("ButtonStart"));
  Clock->Now += 61;
  Tick();
  for (const TMove& move : Solution) ClickAt(move.Row, move.Col, move.Button);
  const std::string book = ReadBytes(PathIn(QStringLiteral("RecPerolanth.txt")));

  OpenForSolving(PathIn(QStringLiteral("Kobito_Kotae.txt")));
  ASSERT_EQ(Dialogs->Messages.size(), 2u);
  EXPECT_EQ(Dialogs->Messages[1], Congratulation);
  EXPECT_EQ(EnabledMask(), MaskSolved);
  EXPECT_EQ(TimeShown(), QStringLiteral("   1分 1秒"));
  EXPECT_EQ(CellColour(3, 2), clRoadYellow);
  EXPECT_EQ(ReadBytes(PathIn(QStringLiteral("RecPerolanth.txt"))), book);
  EXPECT_EQ(Form->windowTitle().toStdString(), Caption("Kobito         1分 1秒"));
}

TEST_F(PlayingTest, ASavedGameReopensPausedAndContinuesFromItsTime) {
  OpenForSolving(CopyFixture("playing-small.txt", QStringLiteral("Kobito.txt")));
  Press(Find<QPushButton>("ButtonStart"));
  for (std::size_t k = 0; k < 3; ++k) ClickAt(Solution[k].Row, Solution[k].Col, Solution[k].Button);
  Clock->Now += 75;
  Tick();
  Press(Find<QPushButton>("ButtonPause"));
  EXPECT_TRUE(Game().Modified());

  Dialogs->ChosenFiles.push_back(PathIn(QStringLiteral("Kobito_.txt")));
  Press(Find<QPushButton>("ButtonSaveAll"));
  ASSERT_FALSE(Dialogs->FileDialogs.empty());
  const TFileDialog& offered = Dialogs->FileDialogs.back();
  EXPECT_EQ(offered.Kind, TFileDialog::Save);
  EXPECT_EQ(offered.FileName, QStringLiteral("Kobito_"));
  EXPECT_EQ(offered.DefaultExtension, QStringLiteral("txt"));
  EXPECT_TRUE(offered.PromptOverwrite);
  EXPECT_FALSE(Game().Modified());
  EXPECT_EQ(EnabledMask(), MaskPaused);  // saving changes no command
  const std::string firstThree = SolutionLines.substr(0, 3 * 14);
  EXPECT_EQ(ReadBytes(PathIn(QStringLiteral("Kobito_.txt"))),
            FixtureBytes("playing-small.txt") + "   3  75\r\n" + firstThree);

  // A fresh window, as after a restart of the program.
  MakeForm(std::make_unique<TScriptedDialogs>());
  OpenForSolving(PathIn(QStringLiteral("Kobito_.txt")));
  EXPECT_EQ(EnabledMask(), MaskSavedGame);
  EXPECT_FALSE(Find<QPushButton>("ButtonUndo")->isEnabled());
  EXPECT_TRUE(Find<QPushButton>("ButtonContinue")->isEnabled());
  EXPECT_EQ(TimeShown(), QStringLiteral("   1分15秒"));
  EXPECT_EQ(Form->windowTitle().toStdString(), Caption("Kobito     60000分 0秒"));
  EXPECT_EQ(Game().Moves().Count, 3);
  EXPECT_EQ(CellColour(1, 2), clRoadYellow);
  EXPECT_EQ(CellColour(3, 3), clRoadYellow);
  EXPECT_EQ(CellColour(4, 4), clGreen);
  EXPECT_EQ(CellColour(4, 2), clWhite);
  EXPECT_EQ(Game().Board().Mode, ModeIdle);
  ClickAt(4, 2, Qt::RightButton);  // not running yet
  EXPECT_EQ(CellColour(4, 2), clWhite);

  // A game just opened is no unsaved change: Start would ask nothing.
  Press(Find<QPushButton>("ButtonContinue"));
  EXPECT_EQ(EnabledMask(), MaskRunning | CommandUndo);
  Clock->Now += 5;
  Tick();
  EXPECT_EQ(TimeShown(), QStringLiteral("   1分20秒"));
  ClickAt(4, 2, Qt::RightButton);
  EXPECT_EQ(CellColour(4, 2), clGreen);
  EXPECT_TRUE(Game().Modified());

  for (int undo = 0; undo < 4; ++undo) Press(Find<QPushButton>("ButtonUndo"));
  EXPECT_EQ(Game().Moves().Count, 0);
  EXPECT_FALSE(Find<QPushButton>("ButtonUndo")->isEnabled());
  for (const QPoint cell : {QPoint(4, 2), QPoint(1, 4), QPoint(3, 1), QPoint(1, 3)})
    EXPECT_EQ(CellColour(cell.x(), cell.y()), clWhite) << cell.x() << "," << cell.y();
  EXPECT_EQ(CellColour(2, 3), clRoadYellow);  // the ○ room stays road
  EXPECT_EQ(Dialogs->Messages.size(), 0u);
}

TEST_F(PlayingTest, PauseStopsTheClockAndTheBoardAndContinueGoesOnFromTheTimeShown) {
  OpenForSolving(CopyFixture("playing-small.txt", QStringLiteral("Kobito.txt")));
  Press(Find<QPushButton>("ButtonStart"));
  EXPECT_FALSE(Find<QPushButton>("ButtonUndo")->isEnabled());
  ClickAt(1, 2);
  EXPECT_TRUE(Find<QPushButton>("ButtonUndo")->isEnabled());
  Clock->Now += 10.4;
  Tick();
  EXPECT_EQ(TimeShown(), QStringLiteral("   0分10秒"));

  Press(Find<QPushButton>("ButtonPause"));
  EXPECT_EQ(EnabledMask(), MaskPaused);
  EXPECT_FALSE(Find<QTimer>("Timer")->isActive());
  TGameTestAccess::SetModified(Game(), false);
  ClickAt(3, 1);
  EXPECT_EQ(Game().Moves().Count, 1);
  EXPECT_FALSE(Game().Modified());  // a click while paused is no click at all
  Clock->Now += 100;

  Press(Find<QPushButton>("ButtonContinue"));
  EXPECT_EQ(EnabledMask(), MaskRunning | CommandUndo);
  EXPECT_TRUE(Find<QTimer>("Timer")->isActive());
  Clock->Now += 3;
  Tick();
  EXPECT_EQ(TimeShown(), QStringLiteral("   0分13秒"));

  // Start in the middle of a changed game asks first; Cancel leaves it running.
  ClickAt(3, 1);
  Press(Find<QPushButton>("ButtonPause"));
  Dialogs->Answers = {false};
  Press(Find<QPushButton>("ButtonStart"));
  EXPECT_EQ(Dialogs->Warnings.back(), QStringLiteral("最初からやり直しますか ? "));
  EXPECT_EQ(Game().Moves().Count, 2);
  EXPECT_EQ(EnabledMask(), MaskPaused);
  Dialogs->Answers = {true};
  Press(Find<QPushButton>("ButtonStart"));
  EXPECT_EQ(Game().Moves().Count, 0);
  EXPECT_EQ(CellColour(3, 1), clWhite);
  EXPECT_EQ(EnabledMask(), MaskRunning);
}

// The real message box runs a loop of its own; the clock's ticks must reach the
// window inside it, so the time keeps counting while a verdict is read.
TEST_F(PlayingTest, TicksArriveWhileAMessageBoxIsOpen) {
  MakeForm(std::make_unique<TRealBoxesScriptedFiles>(CopyFixture("playing-small.txt", QStringLiteral("Kobito.txt"))));
  ChooseMenu(1);
  Press(Find<QPushButton>("ButtonOpenAll"));
  Press(Find<QPushButton>("ButtonStart"));

  QString shownInBox;
  QString boxText;
  QObject::connect(Find<QTimer>("Timer"), &QTimer::timeout, Form.get(), [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shownInBox = TimeShown();
      boxText = box->text();
      box->accept();
    }
  });
  // Should ticks never arrive, the box is closed so that the test ends and fails.
  QTimer::singleShot(20000, Form.get(), [] {
    if (QWidget* box = QApplication::activeModalWidget()) box->close();
  });
  // A, E, C and D bush, B road: a full board whose Ｓ is cut off from the road.
  for (const QPoint cell : {QPoint(1, 2), QPoint(2, 1), QPoint(1, 4), QPoint(4, 2)})
    ClickAt(cell.x(), cell.y(), Qt::RightButton);
  Clock->Now += 7;
  ClickAt(3, 1, Qt::LeftButton);

  EXPECT_EQ(boxText, QStringLiteral("すべての道はつながっていないといけません"));
  EXPECT_EQ(shownInBox, QStringLiteral("   0分 7秒"));
  EXPECT_TRUE(Find<QTimer>("Timer")->isActive());
}

// The size list that 新規作成 showed stays under the puzzle panel: a size clicked in
// the middle of a game asks before the game is thrown away, and Cancel keeps it all.
TEST_F(PlayingTest, ASizeClickedDuringAGameAsksBeforeReplacingIt) {
  struct TCase {
    bool Yes;
    int Rows;
  };
  for (const TCase c : {TCase{false, 4}, TCase{true, 17}}) {
    SCOPED_TRACE(c.Yes ? "Yes" : "Cancel");
    MakeForm(std::make_unique<TScriptedDialogs>());
    ChooseMenu(0);
    Press(Find<QPushButton>("ButtonNew"));
    OpenForSolving(CopyFixture("playing-small.txt", QStringLiteral("Kobito.txt")));
    TRadioGroup* sizes = Find<TRadioGroup>("RadioGroupSize");
    ASSERT_TRUE(sizes->isVisible());
    Press(Find<QPushButton>("ButtonStart"));
    for (std::size_t k = 0; k < 3; ++k) ClickAt(Solution[k].Row, Solution[k].Col, Solution[k].Button);
    Clock->Now += 12;
    Tick();
    const std::string game = FormatProblemText({Board(), Game().SavedGame()});
    const QImage picture = Picture().copy();
    ASSERT_TRUE(Dialogs->Warnings.empty());

    Dialogs->Answers = {c.Yes};
    QTest::mouseClick(sizes->Item(1), Qt::LeftButton);
    ASSERT_EQ(Dialogs->Warnings.size(), 1u);
    EXPECT_EQ(Dialogs->Warnings[0], QStringLiteral("保存してませんが，新しい問題を作りますか ? "));
    EXPECT_EQ(Board().RowCount, c.Rows);
    EXPECT_EQ(sizes->isVisible(), !c.Yes);
    if (!c.Yes) {
      EXPECT_EQ(FormatProblemText({Board(), Game().SavedGame()}), game);
      EXPECT_EQ(Picture(), picture);
      EXPECT_EQ(Game().Moves().Count, 3);
      EXPECT_EQ(sizes->ItemIndex(), -1);
      EXPECT_EQ(Board().Mode, ModeSolving);
      EXPECT_EQ(EnabledMask(), MaskRunning | CommandUndo);
      Clock->Now += 1;
      Tick();
      EXPECT_EQ(TimeShown(), QStringLiteral("   0分13秒"));
      // The game goes on: the next move is judged as before.
      ClickAt(Solution[3].Row, Solution[3].Col, Solution[3].Button);
      EXPECT_EQ(Game().Moves().Count, 4);
    } else {
      EXPECT_TRUE(Board().IsBlank());
      EXPECT_EQ(Game().Problem().Name, "PerolanthG");
    }
    EXPECT_EQ(ShownWindows(), std::vector<QWidget*>{Form.get()});
  }
}

// 新規作成 already asked: the blank board it left is replaced by the size without a
// second question.
TEST_F(PlayingTest, TheBlankBoardOfNewProblemTakesASizeWithoutAsking) {
  ChooseMenu(0);
  TGameTestAccess::SetModified(Game(), true);
  Dialogs->Answers = {true};
  Press(Find<QPushButton>("ButtonNew"));
  ASSERT_EQ(Dialogs->Warnings.size(), 1u);
  QTest::mouseClick(Find<TRadioGroup>("RadioGroupSize")->Item(0), Qt::LeftButton);
  EXPECT_EQ(Dialogs->Warnings.size(), 1u);
  EXPECT_EQ(Board().RowCount, 10);
  EXPECT_FALSE(Find<TRadioGroup>("RadioGroupSize")->isVisible());
}
