// 新しいパズル and 問題集 on the puzzle panel, played through the window: a problem
// lands in the player's folder (a documents folder of the test's own), opens for
// solving, is solved by clicks against the clock, and shows its best time in the
// caption when it is opened again. The boxes themselves are worked by keyboard.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QProgressDialog>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "EnvironmentValue.h"
#include "PlayingFixture.h"
#include "engine/BoardAdapter.h"
#include "engine/Engine.h"
#include "engine/GeneratedName.h"
#include "files/SafeFile.h"
#include "game/CommandMasks.h"
#include "window/Dialogs.h"

namespace {

const QString Congratulation = QStringLiteral("　　お　め　で　と　う　　");

std::string Caption(const std::string& nameAndTime) { return "Quorbelパズル　Perolanth　　　" + nameAndTime; }

// The modal box now open, made the active window as a click on it would.
QWidget* ActiveBox() {
  QWidget* box = QApplication::activeModalWidget();
  if (box == nullptr) return nullptr;
  QApplication::setActiveWindow(box);
  return box;
}

}  // namespace

class PuzzleSupplyTest : public PlayingTest {
 public:
  // The player's documents folder, inside the test's folder.
  QString Documents() { return Folder.filePath(QStringLiteral("home/Documents")); }
  QString PlayerFile(const QString& name) { return Documents() + QStringLiteral("/Perolanth/") + name; }

  // One cell of every room the player paints, and whether the engine's solution
  // has it road.
  struct TSolutionMove {
    int Row = 0;
    int Col = 0;
    bool Road = false;
  };
  std::vector<TSolutionMove> SolutionMoves() {
    TBoard copy = Board();
    const TProblemTopology puzzle = ReadPuzzle(copy);
    const TCheckResult result = CheckPuzzle(puzzle, TEngineControl{});
    EXPECT_EQ(result.Count, TSolutionCount::One);
    std::vector<TSolutionMove> moves;
    for (int room = 1; room <= puzzle.RoomCount(); ++room) {
      if (puzzle.RoomHasSymbol[room]) continue;
      const int cell = puzzle.RoomCells[puzzle.RoomCellStart[room]];
      moves.push_back({puzzle.RowOf(cell) + 1, puzzle.ColOf(cell) + 1, result.Solution[room] == ColorRoad});
    }
    return moves;
  }

  // Paints every room as the engine's solution has it, after 開始, with the clock moved on.
  void Solve(int seconds) {
    Press(Find<QPushButton>("ButtonStart"));
    Clock->Now += seconds;
    Tick();
    for (const TSolutionMove& move : SolutionMoves())
      ClickAt(move.Row, move.Col, move.Road ? Qt::LeftButton : Qt::RightButton);
    ASSERT_FALSE(Dialogs->Messages.empty());
    EXPECT_EQ(Dialogs->Messages.back(), Congratulation);
  }

  // Waits for the engine's work behind the puzzle panel to end.
  bool WaitUntilIdle() {
    return QTest::qWaitFor([this] { return Find<QPushButton>("ButtonNewPuzzle")->isEnabled(); }, 60000);
  }

  TEnvironmentValue Home{"HOME", QFile::encodeName(Folder.filePath(QStringLiteral("home")))};
  TEnvironmentValue Config{"XDG_CONFIG_HOME", QFile::encodeName(Folder.filePath(QStringLiteral("home/.config")))};
};

TEST_F(PuzzleSupplyTest, TheNewButtonsSitBelowThePanelsOwnAndFollowItsOpenButton) {
  ChooseMenu(1);
  QPushButton* newPuzzle = Find<QPushButton>("ButtonNewPuzzle");
  QPushButton* collection = Find<QPushButton>("ButtonCollection");
  for (const char* specified : {"ButtonOpenAll", "ButtonStart", "ButtonContinue", "ButtonUndo", "ButtonPause",
                                "ButtonSaveAll", "ButtonHint"}) {
    EXPECT_GT(newPuzzle->y(), Find<QPushButton>(specified)->geometry().bottom()) << specified;
  }
  EXPECT_GT(collection->y(), newPuzzle->geometry().bottom());
  EXPECT_LT(collection->geometry().bottom(), Find<TPanel>("PanelTime")->y());
  EXPECT_TRUE(newPuzzle->isVisible() && newPuzzle->isEnabled());
  EXPECT_FALSE(newPuzzle->toolTip().isEmpty());
  EXPECT_FALSE(collection->toolTip().isEmpty());
  EXPECT_EQ(EnabledMask(), MaskSolving);
  // Its caption has the type of the buttons around it, and fits.
  for (const char* neighbour : {"ButtonCollection", "ButtonHint", "ButtonSaveAll"}) {
    EXPECT_EQ(newPuzzle->font().pixelSize(), Find<QPushButton>(neighbour)->font().pixelSize()) << neighbour;
    EXPECT_EQ(newPuzzle->font().bold(), Find<QPushButton>(neighbour)->font().bold()) << neighbour;
  }
  EXPECT_LE(newPuzzle->sizeHint().width(), newPuzzle->width());

  // While the clock runs nothing else may be opened.
  OpenForSolving(CopyFixture("playing-small.txt", QStringLiteral("Kobito.txt")));
  Press(Find<QPushButton>("ButtonStart"));
  EXPECT_FALSE(newPuzzle->isEnabled());
  EXPECT_FALSE(collection->isEnabled());
  Press(Find<QPushButton>("ButtonPause"));
  EXPECT_TRUE(newPuzzle->isEnabled());
  EXPECT_TRUE(collection->isEnabled());
}

TEST_F(PuzzleSupplyTest, ANewPuzzleIsMadeInThePlayersFolderSolvedAndShowsItsBestTimeWhenOpenedAgain) {
  ASSERT_FALSE(QDir(Documents()).exists());
  ChooseMenu(1);
  Dialogs->PuzzleAnswers.push_back(TPuzzleChoice{0, 2});
  Press(Find<QPushButton>("ButtonNewPuzzle"));
  ASSERT_TRUE(WaitUntilIdle());
  ASSERT_EQ(Dialogs->PuzzlesOffered.size(), 1u);

  const QString problem = PlayerFile(QStringLiteral("perolanth-10x10-L2-s1.txt"));
  ASSERT_TRUE(QFile::exists(problem));
  EXPECT_EQ(Game().Problem().Name, "perolanth-10x10-L2-s1");
  EXPECT_EQ(Form->windowTitle().toStdString(), Caption("perolanth-10x10-L2-s1     60000分 0秒"));
  EXPECT_EQ(EnabledMask(), MaskProblemShown);
  EXPECT_EQ(Board().RowCount, 10);
  // The player is told where the file is.
  EXPECT_EQ(Dialogs->Messages, std::vector<QString>{QStringLiteral("新しいパズルを書き込みました：") + problem});

  Solve(75);
  EXPECT_EQ(ReadBytes(PlayerFile(QStringLiteral("RecPerolanth.txt"))),
            "perolanth-10x10-L2-s1        75          2026/12/17\r\n");
  EXPECT_TRUE(QFile::exists(PlayerFile(QStringLiteral("perolanth-10x10-L2-s1_Kotae.txt"))));

  Dialogs->ChosenFiles.push_back(problem);
  Press(Find<QPushButton>("ButtonOpenAll"));
  EXPECT_EQ(Form->windowTitle().toStdString(), Caption("perolanth-10x10-L2-s1         1分15秒"));

  // The next new puzzle of that size and level is another one, beside the first;
  // the last choice is offered again.
  Dialogs->PuzzleAnswers.push_back(TPuzzleChoice{0, 2});
  Press(Find<QPushButton>("ButtonNewPuzzle"));
  ASSERT_TRUE(WaitUntilIdle());
  EXPECT_EQ(Dialogs->PuzzlesOffered.back().Preset, 0);
  EXPECT_EQ(Dialogs->PuzzlesOffered.back().Level, 2);
  EXPECT_EQ(Game().Problem().Name, "perolanth-10x10-L2-s2");
  EXPECT_TRUE(QFile::exists(PlayerFile(QStringLiteral("perolanth-10x10-L2-s2.txt"))));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(PuzzleSupplyTest, CancellingTheChoiceOrTheWarningMakesNothing) {
  ChooseMenu(1);
  Press(Find<QPushButton>("ButtonNewPuzzle"));  // no answer: the box is closed
  EXPECT_EQ(Dialogs->PuzzlesOffered.size(), 1u);
  EXPECT_FALSE(QDir(Documents()).exists());

  // Unsaved moves are asked about first, as before 開く.
  OpenForSolving(CopyFixture("playing-small.txt", QStringLiteral("Kobito.txt")));
  Press(Find<QPushButton>("ButtonStart"));
  ClickAt(1, 3);
  Press(Find<QPushButton>("ButtonPause"));
  Dialogs->Answers.push_back(false);
  Press(Find<QPushButton>("ButtonCollection"));
  EXPECT_EQ(Dialogs->Warnings.back(), QStringLiteral("保存してませんが，新しい問題を開きますか ? "));
  EXPECT_TRUE(Dialogs->Collections.empty());
  EXPECT_EQ(Game().Problem().Name, "Kobito");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(Form->isVisible());
}

TEST_F(PuzzleSupplyTest, TheProgressBoxStopsTheMakingAndNothingIsWritten) {
  ChooseMenu(1);
  Dialogs->PuzzleAnswers.push_back(TPuzzleChoice{3, 5});
  Press(Find<QPushButton>("ButtonNewPuzzle"));
  EXPECT_FALSE(Find<QPushButton>("ButtonNewPuzzle")->isEnabled());
  QProgressDialog* progress = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] {
    progress = Form->findChild<QProgressDialog*>(QStringLiteral("ProgressEngine"));
    return progress != nullptr && progress->isVisible();
  }, 10000));
  EXPECT_EQ(progress->findChild<QPushButton*>()->text(), QStringLiteral("中止"));
  QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
  ASSERT_TRUE(WaitUntilIdle());
  EXPECT_FALSE(QFile::exists(PlayerFile(QStringLiteral("perolanth-50x64-L5-s1.txt"))));
  EXPECT_EQ(Game().Problem().Name, "");
  EXPECT_TRUE(Dialogs->Messages.empty());
  EXPECT_EQ(Form->findChild<QProgressDialog*>(QStringLiteral("ProgressEngine")), nullptr);
}

TEST_F(PuzzleSupplyTest, ACollectedProblemIsCopiedOnceSolvedAndListedWithItsBestTime) {
  ChooseMenu(1);
  Dialogs->CollectedAnswers.push_back(0);
  // Ctrl+Shift+O presses 問題集.
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Form.get(), Qt::Key_O,
                  Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(Dialogs->Collections.size(), 1u);
  const auto& first = Dialogs->Collections[0];
  EXPECT_EQ(first.Headers, (QStringList{QStringLiteral("名前"), QStringLiteral("サイズ"), QStringLiteral("レベル"),
                                        QStringLiteral("最高記録"), QStringLiteral("解いたか")}));
  ASSERT_GE(first.Rows.size(), 40);
  // Each problem is named by its place: the size and the level have columns of their own.
  for (qsizetype row = 0; row < first.Rows.size(); ++row)
    EXPECT_EQ(first.Rows[row][0], QStringLiteral("問題 %1").arg(row + 1));
  const QStringList chosen = first.Rows[0];
  EXPECT_EQ(chosen[1], QStringLiteral("10×10"));
  EXPECT_EQ(chosen[3], QStringLiteral("―"));
  EXPECT_EQ(chosen[4], QStringLiteral("まだ"));
  const QString name = QString::fromStdString(Game().Problem().Name);
  EXPECT_EQ(name, QStringLiteral("perolanth-10x10-L1-s1"));
  const QString copy = PlayerFile(name + QStringLiteral(".txt"));
  ASSERT_TRUE(QFile::exists(copy));
  EXPECT_EQ(ReadBytes(copy), ReadBytes(QStringLiteral(PEROLANTH_COLLECTION "/") + name + QStringLiteral(".txt")));
  EXPECT_EQ(Game().Problem().Name, name.toStdString());
  const std::optional<TGenerateRequest> request = ParseGeneratedFileName((name + QStringLiteral(".txt")).toStdString());
  ASSERT_TRUE(request.has_value());
  EXPECT_EQ(chosen[2].toInt(), request->Level);

  Solve(125);
  Dialogs->CollectedAnswers.push_back(0);
  Press(Find<QPushButton>("ButtonCollection"));
  ASSERT_EQ(Dialogs->Collections.size(), 2u);
  EXPECT_EQ(Dialogs->Collections[1].Rows[0][3], QStringLiteral("2分05秒"));
  EXPECT_EQ(Dialogs->Collections[1].Rows[0][4], QStringLiteral("解いた"));
  EXPECT_EQ(Dialogs->Collections[1].Rows[1][4], QStringLiteral("まだ"));
  EXPECT_EQ(Form->windowTitle().toStdString(), Caption(name.toStdString() + "         2分 5秒"));
  EXPECT_EQ(EnabledMask(), MaskProblemShown);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(Form->isVisible());
}

// A collected problem opened, started and solved with keys alone, sent where the
// keyboard's input goes: the cursor walks to one cell of each room and Return or
// Shift+Return paints it as the solution has it.
TEST_F(PuzzleSupplyTest, ACollectedProblemIsSolvedWithTheKeyboardAlone) {
  KeyClick(Qt::Key_2, Qt::ControlModifier);  // パズルを解く
  // The list is looked at and closed, then opened again to choose the first 17×17.
  KeyClick(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(Dialogs->Collections.size(), 1u);
  const auto& list = Dialogs->Collections[0];
  const qsizetype sizeColumn = list.Headers.indexOf(QStringLiteral("サイズ"));
  const auto chosen = std::find_if(list.Rows.begin(), list.Rows.end(),
                                   [&](const QStringList& row) { return row[sizeColumn] == QStringLiteral("17×17"); });
  ASSERT_NE(chosen, list.Rows.end());
  Dialogs->CollectedAnswers.push_back(static_cast<int>(chosen - list.Rows.begin()));
  KeyClick(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(Dialogs->Collections.size(), 2u);
  ASSERT_EQ(Board().RowCount, 17);
  KeyClick(Qt::Key_F2);
  ASSERT_EQ(EnabledMask() & ~CommandUndo, MaskRunning);
  KeyClick(Qt::Key_Tab);
  const std::vector<TSolutionMove> moves = SolutionMoves();
  ASSERT_FALSE(moves.empty());
  for (const TSolutionMove& move : moves) {
    const auto walk = [this](int steps, Qt::Key forward, Qt::Key back) {
      for (int k = 0; k < std::abs(steps); ++k) KeyClick(steps > 0 ? forward : back);
    };
    walk(move.Row - View().CursorCell().Row, Qt::Key_Down, Qt::Key_Up);
    walk(move.Col - View().CursorCell().Col, Qt::Key_Right, Qt::Key_Left);
    ASSERT_EQ(View().CursorCell().Row, move.Row);
    ASSERT_EQ(View().CursorCell().Col, move.Col);
    KeyClick(Qt::Key_Return, move.Road ? Qt::NoModifier : Qt::ShiftModifier);
    EXPECT_EQ(CellColour(move.Row, move.Col), move.Road ? clRoadYellow : clGreen);
  }
  EXPECT_EQ(Game().Moves().Count, moves.size());
  ASSERT_EQ(Dialogs->Messages.size(), 1u);
  EXPECT_EQ(Dialogs->Messages.back(), Congratulation);
  EXPECT_EQ(EnabledMask(), MaskSolved);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(ShownWindows(), std::vector<QWidget*>{Form.get()});
}

// A record book that cannot be read lists the collection without best times, after a
// word on why, and the chosen problem opens to be played without them.
TEST_F(PuzzleSupplyTest, ABookThatCannotBeReadOpensTheCollectionWithoutBestTimes) {
  struct TCase {
    const char* What;
    void (*Spoil)(const std::filesystem::path& book);
    QString Reason;
  };
  const TCase cases[] = {
      {"a folder", [](const std::filesystem::path& book) { std::filesystem::create_directories(book); },
       QStringLiteral("フォルダです")},
      {"5 MB", [](const std::filesystem::path& book) { WriteFileSafely(book, std::string(5 * 1024 * 1024, ' ')); },
       QStringLiteral("大きすぎます")},
  };
  ChooseMenu(1);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    const std::filesystem::path book = PlayerFile(QStringLiteral("RecPerolanth.txt")).toStdString();
    std::filesystem::remove_all(book);
    std::filesystem::create_directories(book.parent_path());
    c.Spoil(book);
    Dialogs->Messages.clear();
    Dialogs->Collections.clear();
    Dialogs->CollectedAnswers.push_back(0);
    Press(Find<QPushButton>("ButtonCollection"));
    ASSERT_EQ(Dialogs->Collections.size(), 1u);
    for (const QStringList& row : Dialogs->Collections[0].Rows) EXPECT_EQ(row[3], QStringLiteral("―"));
    ASSERT_EQ(Dialogs->Messages.size(), 2u);
    EXPECT_TRUE(Dialogs->Messages[0].startsWith(QStringLiteral("最高記録を読めないので，記録なしで問題集を開きます\r")));
    EXPECT_TRUE(Dialogs->Messages[0].contains(c.Reason)) << Dialogs->Messages[0].toStdString();
    EXPECT_TRUE(Dialogs->Messages[1].startsWith(QStringLiteral("この問題のフォルダには最高記録を残せません")));
    EXPECT_EQ(QStringLiteral("%1×%2").arg(Board().RowCount).arg(Board().ColCount), Dialogs->Collections[0].Rows[0][1]);
    EXPECT_FALSE(Game().Problem().RecordsKept);
    EXPECT_EQ(ShownWindows(), std::vector<QWidget*>{Form.get()});
  }
}

// The real boxes, worked by keyboard alone: Tab between the fields, the arrow keys
// in them, Return to accept, Escape to close.
TEST(SupplyDialogsTest, TheBoxesAreWorkedByKeyboard) {
  QWidget owner;
  TQtDialogs dialogs(&owner);
  QString shown;
  QTimer::singleShot(0, [&] {
    QWidget* box = ActiveBox();
    ASSERT_NE(box, nullptr);
    shown = box->objectName();
    QTest::keyClick(box->focusWidget(), Qt::Key_Down);  // size 中 to 大
    QTest::keyClick(box->focusWidget(), Qt::Key_Tab);
    QTest::keyClick(box->focusWidget(), Qt::Key_Up);  // level 3 to 2
    QTest::keyClick(box->focusWidget(), Qt::Key_Return);
  });
  const std::optional<TPuzzleChoice> choice = dialogs.AskNewPuzzle(TPuzzleChoice{1, 3});
  EXPECT_EQ(shown, QStringLiteral("DialogNewPuzzle"));
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(choice->Preset, 2);
  EXPECT_EQ(choice->Level, 2);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  const QList<QStringList> rows = {{"a", "10×10"}, {"b", "17×17"}, {"c", "31×45"}};
  for (const auto& [keys, expected] : std::vector<std::pair<std::vector<Qt::Key>, std::optional<int>>>{
           {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, 2},
           {{Qt::Key_Return}, 0},
           {{Qt::Key_Down, Qt::Key_Escape}, std::nullopt},
       }) {
    QTimer::singleShot(0, [&, keys = keys] {
      QWidget* box = ActiveBox();
      ASSERT_NE(box, nullptr);
      shown = box->objectName();
      EXPECT_EQ(box->findChild<QTableWidget*>(QStringLiteral("TableCollection"))->rowCount(), 3);
      for (const Qt::Key key : keys) QTest::keyClick(box->focusWidget(), key);
    });
    EXPECT_EQ(dialogs.ChooseCollected({"名前", "サイズ"}, rows), expected);
    EXPECT_EQ(shown, QStringLiteral("DialogCollection"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

TEST_F(PuzzleSupplyTest, AFolderThatCannotBeMadeIsNamedAndNothingOpens) {
  ASSERT_TRUE(QDir().mkpath(Documents()));
  QFile blocker(Documents() + QStringLiteral("/Perolanth"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  ChooseMenu(1);
  Dialogs->PuzzleAnswers.push_back(TPuzzleChoice{0, 1});
  Press(Find<QPushButton>("ButtonNewPuzzle"));
  Press(Find<QPushButton>("ButtonCollection"));
  ASSERT_EQ(Dialogs->Messages.size(), 2u);
  for (const QString& message : Dialogs->Messages)
    EXPECT_EQ(message, QStringLiteral("パズルのフォルダ「") + Documents() +
                           QStringLiteral("/Perolanth」を作れません：同じ名前のフォルダでないものがあります"));
  EXPECT_TRUE(Dialogs->Collections.empty());
  EXPECT_EQ(Game().Problem().Name, "");
  EXPECT_TRUE(Find<QPushButton>("ButtonNewPuzzle")->isEnabled());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The list of the whole collection: every row shows when the screen holds them all,
// else as many as it holds; Home and End go to the first and the last row, and the
// chosen row shows as chosen.
TEST(SupplyDialogsTest, TheCollectionListShowsItsRowsAndItsChosenRow) {
  constexpr int RowCount = 40;
  QList<QStringList> rows;
  for (int row = 0; row < RowCount; ++row)
    rows.push_back({QStringLiteral("問題 %1").arg(row + 1), QStringLiteral("10×10"), QStringLiteral("1")});
  QWidget owner;
  TQtDialogs dialogs(&owner);
  const QRect screen = owner.screen()->availableGeometry();
  SCOPED_TRACE(testing::Message() << "screen " << screen.width() << "x" << screen.height());
  int rowsInSight = 0;
  int rowHeight = 0;
  QRect frame;  // the box without its frame
  std::vector<std::pair<int, bool>> chosen;  // the current row after each key, and whether it shows highlighted
  QTimer::singleShot(0, [&] {
    QWidget* box = ActiveBox();
    ASSERT_NE(box, nullptr);
    auto* table = box->findChild<QTableWidget*>(QStringLiteral("TableCollection"));
    ASSERT_NE(table, nullptr);
    frame = box->geometry();
    rowHeight = table->rowHeight(0);
    for (int row = 0; row < RowCount; ++row)
      rowsInSight += table->rowViewportPosition(row) >= 0 &&
                     table->rowViewportPosition(row) + table->rowHeight(row) <= table->viewport()->height();
    const QColor highlight = table->palette().color(QPalette::Active, QPalette::Highlight);
    for (const Qt::Key key : {Qt::Key_End, Qt::Key_Home, Qt::Key_End}) {
      QTest::keyClick(table, key);
      QApplication::processEvents();
      const int row = table->currentRow();
      // Clear of the text: the right end of the last column.
      const QPoint inRow(table->viewport()->width() - 3, table->rowViewportPosition(row) + table->rowHeight(row) / 2);
      const QImage picture = table->viewport()->grab().toImage();
      const QColor shown = picture.pixelColor((QPointF(inRow) * picture.devicePixelRatio()).toPoint());
      // The style shades the selection a little.
      chosen.emplace_back(row, std::abs(shown.red() - highlight.red()) + std::abs(shown.green() - highlight.green()) +
                                       std::abs(shown.blue() - highlight.blue()) <= 6);
    }
    QTest::keyClick(table, Qt::Key_Return);
  });
  EXPECT_EQ(dialogs.ChooseCollected({"名前", "サイズ", "レベル"}, rows), RowCount - 1);
  EXPECT_EQ(chosen, (std::vector<std::pair<int, bool>>{{RowCount - 1, true}, {0, true}, {RowCount - 1, true}}));
  // Room above the box for a title bar and its frame.
  EXPECT_LE(frame.height() + 32, screen.height());
  if (rowsInSight < RowCount) {
    EXPECT_GT(frame.height() + 32 + rowHeight, screen.height()) << rowsInSight << " rows";
  }
  EXPECT_GT(rowsInSight, 10);
}
