// Open and Save on both panels: the dialogs as offered, the names and records they
// lead to, and files refused or failing to be written with nothing lost.

#include <QDir>
#include <QFileInfo>
#include <cstring>

#include "PlayingFixture.h"
#include "game/CommandMasks.h"
#include "window/Dialogs.h"

namespace {

// The ASSERT only returns from this helper when the file cannot be opened; the test goes on but is
// already marked failed.
void WriteBytes(const QString& path, const std::string& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// What a refused Open must leave as it was: what the window shows, and the game
// behind it.
struct TWindowState {
  // Copies everything a refused Open must not touch: the rendered picture, caption, shown time,
  // enabled mask, timer state, a copy of the board, the move count, the modified flag, the times
  // and the problem file with its records.
  explicit TWindowState(PlayingTest& window)
      : Picture(window.Picture().copy()),
        Caption(window.Form->windowTitle()),
        Time(window.TimeShown()),
        Mask(window.EnabledMask()),
        TimerRunning(window.Find<QTimer>("Timer")->isActive()),
        Board(std::make_unique<TBoard>(window.Board())),
        MoveCount(window.Game().Moves().Count),
        Modified(window.Game().Modified()),
        Times(window.Game().Times()),
        Problem(window.Game().Problem()) {}
  // The picture is compared as a whole image, so a change to any pixel fails; Lattice and Rooms
  // are compared bytewise over their full size, not cell by cell.
  void ExpectSame(const TWindowState& was) const {
    EXPECT_TRUE(Picture == was.Picture) << "the board on screen changed";
    EXPECT_EQ(Caption, was.Caption);
    EXPECT_EQ(Time, was.Time);
    EXPECT_EQ(Mask, was.Mask);
    EXPECT_EQ(TimerRunning, was.TimerRunning);
    EXPECT_EQ(Board->RowCount, was.Board->RowCount);
    EXPECT_EQ(Board->ColCount, was.Board->ColCount);
    EXPECT_EQ(Board->Mode, was.Board->Mode);
    EXPECT_EQ(std::memcmp(&Board->Lattice, &was.Board->Lattice, sizeof Board->Lattice), 0);
    EXPECT_EQ(std::memcmp(&Board->Rooms, &was.Board->Rooms, sizeof Board->Rooms), 0);
    EXPECT_EQ(MoveCount, was.MoveCount);
    EXPECT_EQ(Modified, was.Modified);
    EXPECT_EQ(Times.ElapsedSeconds, was.Times.ElapsedSeconds);
    EXPECT_EQ(Times.BaseSeconds, was.Times.BaseSeconds);
    EXPECT_EQ(Times.BestSeconds, was.Times.BestSeconds);
    EXPECT_EQ(Problem.Name, was.Problem.Name);
    EXPECT_EQ(Problem.Folder, was.Problem.Folder);
    EXPECT_EQ(Problem.Lines.Lines, was.Problem.Lines.Lines);
    EXPECT_EQ(Problem.Records.Lines.Lines, was.Problem.Records.Lines.Lines);
    EXPECT_EQ(Problem.Records.FileName, was.Problem.Records.FileName);
    EXPECT_EQ(Problem.Records.Folder, was.Problem.Records.Folder);
    EXPECT_EQ(Problem.Records.RecordIndex, was.Problem.Records.RecordIndex);
  }

  QImage Picture;
  QString Caption, Time;
  uint16_t Mask = 0;
  bool TimerRunning = false;
  std::unique_ptr<TBoard> Board;
  uint16_t MoveCount = 0;
  bool Modified = false;
  TPlayTimes Times;
  TProblemFile Problem;
};

}  // namespace

// Menu 0 is the problem panel: its Open offers the four sized Perolanth filters plus all files,
// starting on the first, and opening creates an empty RecPerolanth.txt beside the problem.
TEST_F(PlayingTest, TheProblemPanelOpensForEditingAndSavesUnderANewName) {
  const QString problem = CopyFixture("playing-small.txt", QStringLiteral("Kobito.txt"));
  ChooseMenu(0);
  Dialogs->ChosenFiles.push_back(problem);
  Press(Find<QPushButton>("ButtonOpen"));
  ASSERT_EQ(Dialogs->FileDialogs.size(), 1u);
  const TFileDialog& open = Dialogs->FileDialogs[0];
  EXPECT_EQ(open.Kind, TFileDialog::Open);
  EXPECT_EQ(open.DefaultExtension, QStringLiteral("txt"));
  EXPECT_EQ(open.FileName, QStringLiteral("Perolanth"));
  EXPECT_EQ(open.FilterIndex, 1);
  EXPECT_EQ(open.Filter, ConvertFilter(QStringLiteral(
                             "Perolanth問題|Perolanth*.txt|Perolanth問題(中)|PerolanthG*.txt|Perolanth問題(大)|"
                             "PerolanthH*.txt|Perolanth問題(特大)|PerolanthS*.txt|すべて|*.*")));
  EXPECT_EQ(Game().Board().Mode, ModeEditing);
  EXPECT_EQ(EnabledMask(), MaskEditing);
  EXPECT_FALSE(Game().Modified());
  EXPECT_EQ(Game().Board().RowCount, 4);
  EXPECT_EQ(Game().Problem().Name, "Kobito");
  EXPECT_EQ(Game().Problem().Folder, std::filesystem::path(QFile::encodeName(Folder.path()).toStdString()));
  EXPECT_EQ(ReadBytes(PathIn(QStringLiteral("RecPerolanth.txt"))), "");  // created empty

  // Marked modified by hand so Save has work to do; the save must write the fixture's bytes
  // unchanged under the new name and take Riese as the problem name.
  TGameTestAccess::SetModified(Game(), true);
  Dialogs->ChosenFiles.push_back(PathIn(QStringLiteral("Riese.txt")));
  Press(Find<QPushButton>("ButtonSave"));
  ASSERT_EQ(Dialogs->FileDialogs.size(), 2u);
  const TFileDialog& save = Dialogs->FileDialogs[1];
  EXPECT_EQ(save.Kind, TFileDialog::Save);
  EXPECT_EQ(save.FileName, QStringLiteral("Kobito"));
  EXPECT_EQ(save.InitialFolder, Folder.path());
  EXPECT_TRUE(save.PromptOverwrite);
  EXPECT_EQ(ReadBytes(PathIn(QStringLiteral("Riese.txt"))), FixtureBytes("playing-small.txt"));
  EXPECT_EQ(Game().Problem().Name, "Riese");
  // The record book is empty here, and this time field is the same one the caption shows when no
  // best time can be kept.
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Quorbelパズル　Perolanth　　　Riese     60000分 0秒"));
  EXPECT_FALSE(Game().Modified());
  EXPECT_EQ(EnabledMask(), MaskEditing);
  EXPECT_EQ(Game().Board().Mode, ModeEditing);
}

// Opening Kobito_.txt names the problem Kobito. Any game part, even a lone blank line, changes the
// mask from 267 to 331, and the time comes from the game header: 3601 seconds shows as 60 minutes
// 1 second.
TEST_F(PlayingTest, OpeningForSolvingReadsAGameOnlyWhenTheFileHasOne) {
  const std::string problem = FixtureBytes("playing-small.txt");
  struct TCase {
    const char* What;
    std::string Bytes;
    uint16_t Mask;
    QString Time;
  };
  const std::vector<TCase> cases = {
      {"a problem alone", problem, 267, QStringLiteral("   0分 0秒")},
      {"a blank line after the drawing: a game of no moves", problem + "\r\n", 331, QStringLiteral("   0分 0秒")},
      {"a game of one move", problem + "   1  3601\r\n   3   3   1\r\n", 331, QStringLiteral("  60分 1秒")},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    WriteBytes(PathIn(QStringLiteral("Kobito_.txt")), c.Bytes);
    OpenForSolving(PathIn(QStringLiteral("Kobito_.txt")));
    EXPECT_TRUE(Dialogs->Messages.empty());
    EXPECT_EQ(EnabledMask(), c.Mask);
    EXPECT_EQ(TimeShown(), c.Time);
    EXPECT_EQ(Game().Problem().Name, "Kobito");
    EXPECT_EQ(CellColour(2, 3), clRoadYellow);  // the ○ room, analysed
    EXPECT_EQ(Game().Board().Mode, ModeIdle);
    EXPECT_FALSE(Game().Modified());
  }
  // Checked once, after the one-move game has been read.
  EXPECT_EQ(CellColour(3, 1), clGreen);
}

// Three Opens on a paused, changed game: a No to the warning opens no file dialog; a Yes followed
// by a cancelled dialog changes nothing; a Yes and a file reopen the problem with no moves. Each
// press asks again, so three warnings.
TEST_F(PlayingTest, OpenAsksBeforeDroppingUnsavedWork) {
  const QString problem = CopyFixture("playing-small.txt", QStringLiteral("Kobito.txt"));
  OpenForSolving(problem);
  Press(Find<QPushButton>("ButtonStart"));
  ClickAt(1, 2);
  Press(Find<QPushButton>("ButtonPause"));
  const TWindowState before(*this);

  Dialogs->Answers = {false};
  Dialogs->ChosenFiles.push_back(problem);
  Press(Find<QPushButton>("ButtonOpenAll"));
  EXPECT_EQ(Dialogs->Warnings.back(), QStringLiteral("保存してませんが，新しい問題を開きますか ? "));
  EXPECT_EQ(Dialogs->FileDialogs.size(), 1u);  // only the first open's
  TWindowState(*this).ExpectSame(before);

  Dialogs->Answers = {true};
  Dialogs->ChosenFiles = {std::nullopt};
  Press(Find<QPushButton>("ButtonOpenAll"));
  EXPECT_EQ(Dialogs->FileDialogs.size(), 2u);
  TWindowState(*this).ExpectSame(before);

  Dialogs->Answers = {true};
  Dialogs->ChosenFiles.push_back(problem);
  Press(Find<QPushButton>("ButtonOpenAll"));
  EXPECT_EQ(Game().Moves().Count, 0);
  EXPECT_EQ(CellColour(1, 2), clWhite);
  EXPECT_EQ(Dialogs->Warnings.size(), 3u);
}

// The clock is advanced and ticked before pausing so that the shown time is not zero, which lets
// ExpectSame catch a time that is reset.
TEST_F(PlayingTest, AFileThatCannotBeUsedIsRefusedAndNothingChanges) {
  OpenForSolving(CopyFixture("playing-small.txt", QStringLiteral("Kobito.txt")));
  Press(Find<QPushButton>("ButtonStart"));
  ClickAt(1, 2);
  Clock->Now += 30;
  Tick();
  Press(Find<QPushButton>("ButtonPause"));

  ASSERT_TRUE(QDir(Folder.path()).mkdir(QStringLiteral("other")));
  const QString other = PathIn(QStringLiteral("other/"));
  WriteBytes(other + "Kaputt.txt", FixtureBytes("playing-malformed.txt"));
  WriteBytes(other + "Ausser_.txt", FixtureBytes("playing-small.txt") + "   1  10\r\n   5   1   0\r\n");
  struct TCase {
    QString File;
    QPushButton* Button;
    std::string Message;
  };
  // Each message begins with the file's path; the malformed drawing is refused on both panels, and
  // a move at row 5 of the 4-row board is refused when the game part is read.
  const std::vector<TCase> cases = {
      {other + "Kaputt.txt", Find<QPushButton>("ButtonOpenAll"),
       " の 5 行目：4 文字目のマスの文字「x」は使えません：空白か 1 から 4 の数字を書きます"},
      {other + "Kaputt.txt", Find<QPushButton>("ButtonOpen"), " の 5 行目：4 文字目のマスの文字「x」は使えません：空白か 1 から 4 の数字を書きます"},
      {other + "Ausser_.txt", Find<QPushButton>("ButtonOpenAll"), " の 12 行目：手のマス（行 5，列 1）が盤の中にありません"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.File.toStdString());
    // Menu 0 goes with ButtonOpen and menu 1 with ButtonOpenAll, so each button is pressed on the
    // panel that shows it.
    ChooseMenu(c.Button == Find<QPushButton>("ButtonOpen") ? 0 : 1);
    const TWindowState before(*this);
    Dialogs->Answers = {true};
    Dialogs->ChosenFiles.push_back(c.File);
    Press(c.Button);
    EXPECT_EQ(LastMessage(), c.File.toStdString() + c.Message);
    TWindowState(*this).ExpectSame(before);
  }

  // A file that does not exist fails at opening and must leave the window just as unchanged.
  const TWindowState before(*this);
  const QString missing = other + "Fehlt.txt";
  Dialogs->Answers = {true};
  Dialogs->ChosenFiles.push_back(missing);
  Press(Find<QPushButton>("ButtonOpenAll"));
  EXPECT_EQ(LastMessage(), "ファイル「" + missing.toStdString() + "」を開けません：ファイルかフォルダがありません");
  TWindowState(*this).ExpectSame(before);
}

TEST_F(PlayingTest, AFailedSaveIsReportedAndKeepsTheChangeUnsaved) {
  OpenForSolving(CopyFixture("playing-small.txt", QStringLiteral("Kobito.txt")));
  Press(Find<QPushButton>("ButtonStart"));
  ClickAt(1, 2);
  Press(Find<QPushButton>("ButtonPause"));
  ASSERT_TRUE(Game().Modified());
  // A folder under the chosen name makes the write fail.
  ASSERT_TRUE(QDir(Folder.path()).mkdir(QStringLiteral("Kobito_.txt")));  // a folder in the way

  Dialogs->ChosenFiles.push_back(PathIn(QStringLiteral("Kobito_.txt")));
  Press(Find<QPushButton>("ButtonSaveAll"));
  ASSERT_EQ(Dialogs->Messages.size(), 1u);
  EXPECT_NE(LastMessage().find("Kobito_.txt"), std::string::npos) << LastMessage();
  EXPECT_TRUE(Game().Modified());
  // The failed save leaves the game paused and still unsaved, with the folder in place.
  EXPECT_EQ(EnabledMask(), MaskPaused);
  EXPECT_TRUE(QFileInfo(PathIn(QStringLiteral("Kobito_.txt"))).isDir());

  // The same game saved elsewhere afterwards is whole.
  Dialogs->ChosenFiles.push_back(PathIn(QStringLiteral("Kobito_2.txt")));
  Press(Find<QPushButton>("ButtonSaveAll"));
  // The second save writes the problem followed by the game: a header of one move and time 0, then
  // the move at row 1, column 2.
  EXPECT_EQ(ReadBytes(PathIn(QStringLiteral("Kobito_2.txt"))),
            FixtureBytes("playing-small.txt") + "   1  0\r\n   1   2   0\r\n");
  EXPECT_FALSE(Game().Modified());
}

// The save target lies in folders that do not exist; the failure must not move the problem's
// folder there.
TEST_F(PlayingTest, AFailedSaveLeavesRelativeNamesInTheFolderTheyWereIn) {
  OpenForSolving(CopyFixture("playing-small.txt", QStringLiteral("Kobito.txt")));
  const std::filesystem::path folder = Game().Problem().Folder;
  Press(Find<QPushButton>("ButtonStart"));
  ClickAt(1, 3);
  ClickAt(3, 2);
  Press(Find<QPushButton>("ButtonPause"));

  const QString nowhere = PathIn(QStringLiteral("nodir/x/Kobito_.txt"));
  Dialogs->ChosenFiles.push_back(nowhere);
  Press(Find<QPushButton>("ButtonSaveAll"));
  EXPECT_EQ(LastMessage(), "ファイル「" + nowhere.toStdString() + "」に書き込めません：ファイルかフォルダがありません");
  EXPECT_EQ(Game().Problem().Folder, folder);

  // The new best time after it goes to the book and the answer file of the problem's folder.
  Press(Find<QPushButton>("ButtonContinue"));
  Clock->Now += 42;
  Tick();
  ClickAt(2, 4, Qt::RightButton);
  ClickAt(4, 3, Qt::RightButton);
  ClickAt(2, 2, Qt::RightButton);
  ASSERT_EQ(Dialogs->Messages.size(), 2u);
  EXPECT_EQ(Dialogs->Messages[1], QStringLiteral("　　お　め　で　と　う　　"));
  EXPECT_EQ(ReadBytes(PathIn(QStringLiteral("RecPerolanth.txt"))),
            "Kobito                      42          2026/12/17\r\n");
  EXPECT_TRUE(QFileInfo::exists(PathIn(QStringLiteral("Kobito_Kotae.txt"))));
}

// A folder whose record book is a folder: the problem opens for solving, one box
// says why no best time is kept, the caption shows none, and a solved game ends
// with its message and writes neither book nor answer file.
TEST_F(PlayingTest, AProblemWhoseFolderCannotHoldTheBookIsPlayedWithoutBestTimes) {
  // A folder named like the record book keeps it from being created or written.
  ASSERT_TRUE(QDir(Folder.path()).mkdir(QStringLiteral("RecPerolanth.txt")));
  OpenForSolving(CopyFixture("playing-small.txt", QStringLiteral("Kobito.txt")));
  ASSERT_EQ(Dialogs->Messages.size(), 1u);
  EXPECT_TRUE(Dialogs->Messages[0].startsWith(QStringLiteral("この問題のフォルダには最高記録を残せません")))
      << LastMessage();
  EXPECT_EQ(Game().Problem().Name, "Kobito");
  EXPECT_TRUE(Form->windowTitle().endsWith(QStringLiteral("Kobito     60000分 0秒"))) << Form->windowTitle().toStdString();

  Press(Find<QPushButton>("ButtonStart"));
  Clock->Now += 42;
  Tick();
  // The five clicks that solve the small fixture, the same ones the earlier tests use in parts.
  const struct {
    int Row, Col;
    Qt::MouseButton Button;
  } solution[] = {{1, 2, Qt::LeftButton}, {3, 2, Qt::LeftButton}, {2, 4, Qt::RightButton}, {4, 3, Qt::RightButton},
                  {2, 2, Qt::RightButton}};
  // Finishing brings the second box and the solved mask, but no answer file is written and the
  // book stays a folder.
  for (const auto& move : solution) ClickAt(move.Row, move.Col, move.Button);
  ASSERT_EQ(Dialogs->Messages.size(), 2u);
  EXPECT_EQ(Dialogs->Messages[1], QStringLiteral("　　お　め　で　と　う　　"));
  EXPECT_EQ(EnabledMask(), MaskSolved);
  EXPECT_FALSE(QFile::exists(PathIn(QStringLiteral("Kobito_Kotae.txt"))));
  EXPECT_TRUE(QFileInfo(PathIn(QStringLiteral("RecPerolanth.txt"))).isDir());
}

// The save dialog lists the files of the open problem's size, whatever size was
// chosen last; a size of no preset gets the first filter, which lists every problem.
TEST_F(PlayingTest, TheSaveDialogOffersTheFilterOfTheOpenProblemsSize) {
  // First saves a new problem of size item 1 as PerolanthG.txt, so there is a file of a preset
  // size other than the small fixture's.
  ChooseMenu(0);
  Press(Find<QPushButton>("ButtonNew"));
  QTest::mouseClick(Find<TRadioGroup>("RadioGroupSize")->Item(1), Qt::LeftButton);
  Dialogs->ChosenFiles.push_back(PathIn(QStringLiteral("PerolanthG.txt")));
  Press(Find<QPushButton>("ButtonSave"));
  ASSERT_TRUE(QFile::exists(PathIn(QStringLiteral("PerolanthG.txt"))));
  struct TCase {
    QString File;
    int Filter;
  };
  const TCase cases[] = {{PathIn(QStringLiteral("PerolanthG.txt")), 2},
                         {CopyFixture("playing-small.txt", QStringLiteral("Kobito.txt")), 1}};
  // Before each Open, size item 3 is chosen, so the filter must follow the file opened, 2 for the
  // G file and 1 for the small fixture, not the size picked last.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.File.toStdString());
    Press(Find<QPushButton>("ButtonNew"));
    QTest::mouseClick(Find<TRadioGroup>("RadioGroupSize")->Item(3), Qt::LeftButton);
    Dialogs->ChosenFiles.push_back(c.File);
    Press(Find<QPushButton>("ButtonOpen"));
    Press(Find<QPushButton>("ButtonSave"));  // shown, then cancelled
    EXPECT_EQ(Dialogs->FileDialogs.back().FilterIndex, c.Filter);
  }
}
