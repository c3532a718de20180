// 続きから through the window: a game killed in a process of its own comes back
// with exactly its moves and its time; the list shows each kept game with its
// picture, names a damaged journal and leaves the others; the list's box works by
// keyboard.

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QProcess>
#include <QTimer>
#include <random>

#include "EnvironmentValue.h"
#include "display/BoardPainter.h"
#include "PlayingFixture.h"
#include "files/SafeFile.h"
#include "game/Captions.h"
#include "game/CommandMasks.h"

namespace {

// The modal box now open, made the active window as a click on it would.
QWidget* ActiveBox() {
  QWidget* box = QApplication::activeModalWidget();
  if (box == nullptr) return nullptr;
  QApplication::setActiveWindow(box);
  return box;
}

// What the killed process reported after its last step: the time and the moves.
struct TReport {
  int32_t Seconds = 0;
  std::vector<std::string> Moves;
};

TReport ParseReport(const QByteArray& line) {
  const QList<QByteArray> fields = line.trimmed().split(' ');
  TReport report{fields.front().toInt(), {}};
  for (qsizetype k = 1; k < fields.size(); ++k) report.Moves.push_back(fields[k].toStdString());
  return report;
}

}  // namespace

class KeptGamesWindowTest : public PlayingTest {
 public:
  QString DataFolder() { return Folder.filePath(QStringLiteral("data")); }
  QString KeptFolder() { return DataFolder() + QStringLiteral("/Perolanth/games"); }
  void MakeWindow() { MakeForm(std::make_unique<TScriptedDialogs>()); }
  // The window closed with its question answered Yes, as the user leaves the game.
  void CloseWindow() {
    Dialogs->Answers.push_back(true);
    ASSERT_TRUE(Form->close());
  }
  // Every room's colour and every cell's mark.
  std::vector<int> ColoursAndMarks() {
    std::vector<int> seen;
    for (int r = 1; r <= Board().RowCount; ++r)
      for (int c = 1; c <= Board().ColCount; ++c) {
        seen.push_back(Board().RoomOf(r, c).Color);
        seen.push_back(Board().Cell(r, c).Mark);
      }
    return seen;
  }

  std::vector<std::string> LoggedMoves() {
    std::vector<std::string> moves;
    const TMoveLog& log = Game().Moves();
    for (int k = 1; k <= log.Count; ++k)
      moves.push_back(std::to_string(log.Moves[k].Row) + "," + std::to_string(log.Moves[k].Col) + "," +
                      std::to_string(log.Moves[k].Button));
    return moves;
  }
  // 続きから with the list answered by its row.
  void Resume(std::optional<int> row) {
    ChooseMenu(1);
    Dialogs->KeptGameAnswers.push_back(row);
    Press(Find<QPushButton>("ButtonResume"));
  }

  TEnvironmentValue Data{"XDG_DATA_HOME", QFile::encodeName(DataFolder())};
};

TEST_F(KeptGamesWindowTest, AGameKilledAfterRandomMovesComesBackWithThoseMovesAndThatTime) {
  std::mt19937 random(20261217);
  constexpr int Rounds = 50;
  for (int round = 0; round < Rounds; ++round) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), DataFolder());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(KILLED_GAME_CHILD), {QString::number(round)});
    ASSERT_TRUE(child.waitForStarted(10000)) << round;
    const auto readLine = [&] {
      while (!child.canReadLine())
        if (!child.waitForReadyRead(10000)) return QByteArray();
      return child.readLine();
    };
    ASSERT_EQ(readLine(), "ready\n") << round;
    const int steps = 1 + static_cast<int>(random() % 12);
    QByteArray last;
    for (int step = 0; step < steps; ++step) {
      child.write("s");
      last = readLine();
      ASSERT_FALSE(last.isEmpty()) << round << " step " << step;
    }
    child.kill();
    ASSERT_TRUE(child.waitForFinished(10000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    const TReport report = ParseReport(last);

    MakeWindow();
    Resume(0);
    ASSERT_EQ(Dialogs->KeptGameLists.size(), 1u) << round;
    EXPECT_EQ(Dialogs->KeptGameLists[0].size(), 1) << round;  // one problem, one game
    EXPECT_EQ(LoggedMoves(), report.Moves) << round;
    EXPECT_EQ(Game().Times().ElapsedSeconds, report.Seconds) << round;
    EXPECT_EQ(TimeShown().toStdString(), FormatTime(report.Seconds)) << round;
    EXPECT_TRUE(Dialogs->Messages.empty()) << round << " " << LastMessage();
    EXPECT_EQ(EnabledMask(), MaskPaused) << round;
    if (HasFailure()) break;
  }
  EXPECT_EQ(ShownWindows(), std::vector<QWidget*>{Form.get()});
}

TEST_F(KeptGamesWindowTest, TheListShowsEachGameWithItsPictureAndResumesTheChosenOne) {
  QPushButton* resume = Find<QPushButton>("ButtonResume");
  ChooseMenu(1);
  for (const char* specified : {"ButtonOpenAll", "ButtonStart", "ButtonContinue", "ButtonUndo", "ButtonPause",
                                "ButtonSaveAll", "ButtonNewPuzzle", "ButtonCollection"})
    EXPECT_GT(resume->y(), Find<QPushButton>(specified)->geometry().bottom()) << specified;
  EXPECT_LT(resume->geometry().bottom(), Find<TPanel>("PanelTime")->y());
  EXPECT_EQ(resume->text(), QStringLiteral("続きから"));
  EXPECT_TRUE(resume->toolTip().contains(QStringLiteral("Ctrl+Shift+R")));
  EXPECT_TRUE(resume->isEnabled());

  // Nothing kept yet.
  Press(resume);
  EXPECT_EQ(LastMessage(), "中断したゲームはありません");
  EXPECT_TRUE(Dialogs->KeptGameLists.empty());

  // Two games: the small problem, then the sample, left by closing the window.
  OpenForSolving(CopyFixture("playing-small.txt", QStringLiteral("Kobito.txt")));
  Press(Find<QPushButton>("ButtonStart"));
  EXPECT_FALSE(resume->isEnabled());  // nothing may replace the board while the clock runs
  Clock->Now += 75;
  Tick();
  ClickAt(1, 2);
  ClickAt(2, 1, Qt::RightButton);
  Press(Find<QPushButton>("ButtonPause"));
  const std::vector<int> left = ColoursAndMarks();
  CloseWindow();
  MakeWindow();
  ChooseMenu(1);
  Press(Find<QPushButton>("ButtonStart"));
  ClickAt(1, 1, Qt::RightButton);
  CloseWindow();

  MakeWindow();
  Resume(1);
  ASSERT_EQ(Dialogs->KeptGameLists.size(), 1u);
  const QList<TKeptGameRow>& rows = Dialogs->KeptGameLists[0];
  ASSERT_EQ(rows.size(), 2);
  EXPECT_TRUE(rows[0].Text.startsWith(QStringLiteral("組み込みの例題\n17×17　0分 0秒　"))) << rows[0].Text.toStdString();
  EXPECT_TRUE(rows[1].Text.startsWith(QStringLiteral("Kobito\n4×4　1分15秒　2 手\n"))) << rows[1].Text.toStdString();
  for (const TKeptGameRow& row : rows) {
    EXPECT_FALSE(row.Picture.isNull());
    EXPECT_LE(std::max(row.Picture.width(), row.Picture.height()), 96);
  }
  // The small problem's picture shows its road room (A, painted) and its bush room (E).
  const QImage& picture = rows[1].Picture;
  const auto countOf = [&](TColor colour) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) count += PixelColour(picture, QPoint(x, y)) == colour;
    return count;
  };
  EXPECT_GT(countOf(TBoardPainter::RoomColor(ColorRoad)), 0);
  EXPECT_GT(countOf(TBoardPainter::RoomColor(ColorBush)), 0);

  EXPECT_EQ(Game().Problem().Name, "Kobito");
  EXPECT_EQ(ColoursAndMarks(), left);
  EXPECT_EQ(TimeShown().toStdString(), FormatTime(75));
  EXPECT_EQ(EnabledMask(), MaskPaused);
  EXPECT_TRUE(Find<TPanel>("PanelPuzzle")->isVisible());
  // Continued, the clock counts on from the kept time.
  Press(Find<QPushButton>("ButtonContinue"));
  Clock->Now += 5;
  Tick();
  EXPECT_EQ(TimeShown().toStdString(), FormatTime(80));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(ShownWindows(), std::vector<QWidget*>{Form.get()});
}

TEST_F(KeptGamesWindowTest, ADamagedJournalIsNamedAndTheOthersAreListed) {
  ChooseMenu(1);
  Press(Find<QPushButton>("ButtonStart"));
  ClickAt(1, 1);
  CloseWindow();
  ASSERT_TRUE(QDir().mkpath(KeptFolder()));
  const QString damaged = KeptFolder() + QStringLiteral("/0123456789abcdef.journal");
  WriteFileSafely(QFile::encodeName(damaged).toStdString(), "PLJRNL01garbage");

  MakeWindow();
  Resume(std::nullopt);
  ASSERT_EQ(Dialogs->Messages.size(), 1u);
  EXPECT_TRUE(Dialogs->Messages[0].contains(QStringLiteral("0123456789abcdef.journal"))) << LastMessage();
  ASSERT_EQ(Dialogs->KeptGameLists.size(), 1u);
  EXPECT_EQ(Dialogs->KeptGameLists[0].size(), 1);
  EXPECT_TRUE(QFile::exists(damaged));
  // The list closed: the sample stays as it was, and nothing else is shown.
  EXPECT_EQ(Game().Moves().Count, 0);
  EXPECT_EQ(ShownWindows(), std::vector<QWidget*>{Form.get()});
}

TEST_F(KeptGamesWindowTest, TheListWorksByKeyboard) {
  TQtDialogs dialogs(Form.get());
  QList<TKeptGameRow> rows;
  for (const char* text : {"a", "b", "c"}) {
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::white);
    rows.push_back({QString::fromLatin1(text), picture});
  }
  for (const auto& [keys, expected] : std::vector<std::pair<std::vector<Qt::Key>, std::optional<int>>>{
           {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, 2},
           {{Qt::Key_End, Qt::Key_Up, Qt::Key_Return}, 1},
           {{Qt::Key_End, Qt::Key_Home, Qt::Key_Return}, 0},
           {{Qt::Key_Down, Qt::Key_Escape}, std::nullopt},
       }) {
    QString shown;
    QTimer::singleShot(0, [&, keys = keys] {
      QWidget* box = ActiveBox();
      ASSERT_NE(box, nullptr);
      shown = box->objectName();
      auto* list = box->findChild<QListWidget*>(QStringLiteral("ListKeptGames"));
      ASSERT_NE(list, nullptr);
      EXPECT_EQ(box->focusWidget(), list);
      for (const Qt::Key key : keys) {
        QTest::keyClick(box->focusWidget(), key);
        // The row moved to is the one shown chosen.
        if (key != Qt::Key_Return && key != Qt::Key_Escape) {
          EXPECT_EQ(list->selectedItems(), QList<QListWidgetItem*>{list->currentItem()});
        }
      }
    });
    EXPECT_EQ(dialogs.ChooseKeptGame(rows), expected);
    EXPECT_EQ(shown, QStringLiteral("DialogKeptGames"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
  EXPECT_EQ(ShownWindows(), std::vector<QWidget*>{Form.get()});
}
