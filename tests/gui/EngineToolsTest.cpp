// The engine's tools through the pointer: 検査, 自動作成, ヒント and 画像, and the
// flash of the ring a refused solving click would have closed.

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QLineEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QScreen>
#include <QSvgRenderer>
#include <QPainter>
#include <set>

#include "PlayingFixture.h"
#include "display/BoardOverlay.h"
#include "engine/BoardAdapter.h"
#include "engine/Engine.h"
#include "rules/PaintingVerdict.h"
#include "files/ProblemText.h"
#include "window/EngineTask.h"
#include "window/EngineTools.h"

namespace {

using TCellSet = std::set<std::pair<int, int>>;

TCellSet SetOf(const std::vector<TCellPos>& cells) {
  TCellSet set;
  for (const TCellPos& cell : cells) set.insert({cell.Row, cell.Col});
  return set;
}

std::string ProblemText(const TBoard& board) { return FormatProblemText({board}); }

// The engine's own answer on a copy of the board.
TCheckResult CheckBoard(const TBoard& board, TProblemTopology& puzzle) {
  auto copy = std::make_unique<TBoard>(board);
  puzzle = ReadPuzzle(*copy);
  return CheckPuzzle(puzzle, TEngineControl{});
}

}  // namespace

class EngineToolsTest : public PlayingTest {
 public:
  TEngineTools& Tools() { return *Form->findChild<TEngineTools*>(QStringLiteral("EngineTools")); }
  TBoardOverlay& Overlay() { return *Find<TBoardOverlay>("BoardOverlay"); }
  // Lets the window run until the tool's work has ended and its answer is shown.
  void WaitForTools() { ASSERT_TRUE(QTest::qWaitFor([&] { return !Tools().Busy(); }, 300000)); }

  void OpenForEditing(const char* fixture) {
    ChooseMenu(0);
    Dialogs->ChosenFiles.push_back(CopyFixture(fixture, QString::fromLatin1(fixture)));
    Press(Find<QPushButton>("ButtonOpen"));
    ASSERT_EQ(Board().Mode, ModeEditing);
  }
  void CheckProblem() {
    Press(Find<QPushButton>("ButtonCheck"));
    WaitForTools();
  }
  // 自動作成 at a size of the size list, with the seed typed into its field.
  void MakeProblem(int sizeItem, const QString& seed) {
    QLineEdit* field = Find<QLineEdit>("EditSeed");
    field->clear();
    QTest::keyClicks(field, seed);
    Press(Find<QPushButton>("ButtonGenerate"));
    ASSERT_TRUE(Find<TRadioGroup>("RadioGroupSize")->isVisible());
    QTest::mouseClick(Find<TRadioGroup>("RadioGroupSize")->Item(sizeItem), Qt::LeftButton);
    WaitForTools();
  }

  // 検査 on a board of several solutions, looking at the first and then the second
  // solution: what the overlay showed at each question (the differing rooms alone,
  // then each painting).
  std::vector<std::vector<uint8_t>> CheckAndLookAtBothSolutions() {
    std::vector<std::vector<uint8_t>> seen;
    Dialogs->OnChoose = [&] { seen.push_back(Overlay().ShownPainting()); };
    Dialogs->ChoiceAnswers = {0, 1, std::nullopt};
    CheckProblem();
    Dialogs->OnChoose = nullptr;
    EXPECT_EQ(Dialogs->Choices.size(), 3u);
    if (!Dialogs->Choices.empty()) {
      EXPECT_TRUE(Dialogs->Choices[0].Text.startsWith(QStringLiteral("解が二つ以上あります")));
    }
    return seen;
  }
  // A new board of the largest preset size, every cell a room or rooms of two cells
  // laid like bricks, with Ｓ and Ｇ at opposite corners.
  TBoard& DrawOpenBoard(bool bricks) {
    ChooseMenu(0);
    Press(Find<QPushButton>("ButtonNew"));
    QTest::mouseClick(Find<TRadioGroup>("RadioGroupSize")->Item(3), Qt::LeftButton);
    TBoard& board = TGameTestAccess::Board(Game());
    for (int i = 1; i < 2 * board.RowCount; ++i)
      for (int j = 1; j < 2 * board.ColCount; ++j) {
        const bool insideBrick = bricks && i % 2 == 1 && (j / 2 + (i / 2) % 2) % 2 == 1;
        if ((i + j) % 2 != 0 && !insideBrick) board.Lattice(i, j).Kind = KindThick;
      }
    board.Cell(1, 1).Mark = MarkStart;
    board.Cell(board.RowCount, board.ColCount).Mark = MarkGoal;
    return board;
  }

  // The surface as the screen shows it, the overlay over the board's picture.
  QImage Shown() { return Image()->grab().toImage(); }
  // A pixel inside a cell next to its left line, where a framed cell shows its frame.
  QPoint FramePixel(int row, int col) {
    const TWorldPoint leftEdge = WorldOfLattice(2 * row - 1, 2 * col - 2, Board().RowCount, Board().ColCount);
    return ScreenOf(leftEdge.X, leftEdge.Y) + QPoint(4, 0);
  }
  bool Framed(const QImage& shown, int row, int col, TBoardOverlay::TMarkKind kind) {
    return shown.pixelColor(FramePixel(row, col)) == TBoardOverlay::ColorOf(kind);
  }
  static bool ProgressBoxShown() {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (qobject_cast<QProgressDialog*>(window) && window->isVisible()) return true;
    return false;
  }
  // Where the rules break down is framed on the board.
  void ExpectContradictionFramed() {
    ASSERT_FALSE(Overlay().IsEmpty());
    EXPECT_EQ(Overlay().Kind(), TBoardOverlay::MarkContradiction);
    const QImage shown = Shown();
    for (const TCellPos& cell : Overlay().MarkedCells())
      EXPECT_TRUE(Framed(shown, cell.Row, cell.Col, TBoardOverlay::MarkContradiction));
  }
};

// A bare number in the column would say nothing: the seed field carries its name on
// screen, beside it, and for assistive technology, and greys out with it.
TEST_F(EngineToolsTest, TheSeedFieldIsNamedBesideItAndForAssistiveTechnology) {
  ChooseMenu(0);
  auto* label = Find<QLabel>("LabelSeed");
  QLineEdit* field = Find<QLineEdit>("EditSeed");
  EXPECT_TRUE(label->isVisible());
  EXPECT_EQ(label->text(), QStringLiteral("シード"));
  EXPECT_EQ(label->buddy(), field);
  EXPECT_LT(label->geometry().right(), field->geometry().left());
  EXPECT_EQ(field->geometry().right(), Find<QPushButton>("ButtonCheck")->geometry().right());
  EXPECT_EQ(label->geometry().top(), field->geometry().top());
  EXPECT_LE(label->sizeHint().width(), label->width());
  EXPECT_EQ(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name), QStringLiteral("シード"));
  EXPECT_TRUE(label->isEnabled());
  ChooseMenu(1);
  Press(Find<QPushButton>("ButtonStart"));
  EXPECT_FALSE(label->isEnabled());
  EXPECT_FALSE(field->isEnabled());
}

TEST_F(EngineToolsTest, TheSampleIsCheckedUniqueWithItsLevel) {
  ChooseMenu(0);
  const QImage before = Picture();
  CheckProblem();
  TProblemTopology puzzle;
  const TCheckResult expected = CheckBoard(Board(), puzzle);
  ASSERT_EQ(expected.Count, TSolutionCount::One);
  ASSERT_EQ(Dialogs->Messages.size(), 1u);
  EXPECT_EQ(Dialogs->Messages[0], QStringLiteral("解は一つです（レベル %1）").arg(expected.Level));
  EXPECT_GE(expected.Level, 1);
  EXPECT_TRUE(Overlay().IsEmpty());
  EXPECT_EQ(Picture(), before);
  // Checking changed neither the commands nor the board's unsaved state.
  EXPECT_EQ(EnabledMask(), MaskEditing);
  EXPECT_FALSE(Game().Modified());
}

TEST_F(EngineToolsTest, TwoSolutionsAreShownRoomByRoomAndEachCanBeLookedAt) {
  OpenForEditing("tools-two-solutions.txt");
  const QImage before = Picture();
  const std::vector<std::vector<uint8_t>> seen = CheckAndLookAtBothSolutions();
  // A solution looked at takes the whole board: the box keeps clear of all of it.
  ASSERT_EQ(Dialogs->Choices.size(), 3u);
  for (const auto& choice : Dialogs->Choices) {
    ASSERT_EQ(choice.KeptClearOf.size(), 1);
    for (const QPoint corner : {CellCentre(1, 1), CellCentre(3, 3)})
      EXPECT_TRUE(choice.KeptClearOf[0].contains(Image()->mapToGlobal(corner)));
  }
  // First the differing rooms alone, then each painting in turn.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_TRUE(seen[0].empty());
  ASSERT_EQ(seen[1].size(), 9u);
  ASSERT_EQ(seen[2].size(), 9u);
  EXPECT_NE(seen[1], seen[2]);
  TCellSet differing;
  for (int k = 0; k < 9; ++k) {
    EXPECT_NE(seen[1][k], ColorEmpty);
    if (seen[1][k] != seen[2][k]) differing.insert({k / 3 + 1, k % 3 + 1});
  }
  ASSERT_FALSE(differing.empty());
  // Every room is one cell: the framed cells are exactly where the paintings differ.
  EXPECT_EQ(Overlay().Kind(), TBoardOverlay::MarkDiffering);
  EXPECT_EQ(SetOf(Overlay().MarkedCells()), differing);
  EXPECT_TRUE(Overlay().ShownPainting().empty());
  const QImage shown = Shown();
  for (int row = 1; row <= 3; ++row)
    for (int col = 1; col <= 3; ++col) {
      SCOPED_TRACE(testing::Message() << "cell " << row << "," << col);
      EXPECT_EQ(Framed(shown, row, col, TBoardOverlay::MarkDiffering), differing.count({row, col}) == 1);
    }
  // The board's own picture is not drawn on.
  EXPECT_EQ(Picture(), before);

  // The next edit takes the overlay away.
  QTest::mouseClick(Image(), Qt::LeftButton, {}, ScreenOf(0, -1));
  EXPECT_TRUE(Overlay().IsEmpty());
  EXPECT_FALSE(Framed(Shown(), differing.begin()->first, differing.begin()->second, TBoardOverlay::MarkDiffering));
}

// A solution looked at shows the board as the board itself is drawn when painted
// that way: same renderer, same colours, pixel for pixel apart from the frames.
TEST_F(EngineToolsTest, ASolutionLookedAtIsDrawnAsTheBoardWouldBe) {
  OpenForEditing("tools-two-solutions.txt");
  QImage shown;
  std::vector<uint8_t> painting;
  Dialogs->OnChoose = [&] {
    if (shown.isNull() && !Overlay().ShownPainting().empty()) {
      shown = Shown();
      painting = Overlay().ShownPainting();
    }
  };
  Dialogs->ChoiceAnswers = {1, std::nullopt};
  CheckProblem();
  ASSERT_FALSE(shown.isNull());

  TBoard& board = TGameTestAccess::Board(Game());
  board.Mode = ModeIdle;
  board.AnalyzeRooms();
  for (int row = 1; row <= board.RowCount; ++row)
    for (int col = 1; col <= board.ColCount; ++col)
      board.RoomOf(row, col).Color = static_cast<TRoomColor>(painting[(row - 1) * board.ColCount + col - 1]);
  GameView().BoardChanged();
  const QImage painted = Picture().convertToFormat(QImage::Format_RGB32);
  shown = shown.convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), painted.size());
  const QRgb frame = TBoardOverlay::ColorOf(TBoardOverlay::MarkDiffering).rgb();
  long compared = 0;
  long differing = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      if (shown.pixel(x, y) == frame) continue;
      ++compared;
      differing += shown.pixel(x, y) != painted.pixel(x, y);
    }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(compared, shown.width() * shown.height() * 9L / 10);
}

TEST_F(EngineToolsTest, AProblemWithoutSolutionSaysSoAndShowsWhereItBrokeDown) {
  OpenForEditing("tools-no-solution.txt");
  CheckProblem();
  ASSERT_EQ(Dialogs->Messages.size(), 1u);
  EXPECT_TRUE(Dialogs->Messages[0].startsWith(QStringLiteral("解がありません"))) << Dialogs->Messages[0].toStdString();
  ExpectContradictionFramed();
}

TEST_F(EngineToolsTest, CancellingAlongCheckLeavesTheBoardAsItWas) {
  // Rooms of two cells laid like bricks, a few ○ and △: far too many paintings to
  // settle at once, and no pair of them built straight away.
  TBoard& board = DrawOpenBoard(true);
  board.Cell(25, 32).Mark = MarkCircle;
  board.Cell(10, 50).Mark = MarkCircle;
  board.Cell(40, 10).Mark = MarkTriangle;
  GameView().BoardChanged();
  const std::string text = ProblemText(Board());
  const QImage before = Picture();

  Press(Find<QPushButton>("ButtonCheck"));
  EXPECT_FALSE(Find<QPushButton>("ButtonCheck")->isEnabled());
  EXPECT_FALSE(ProgressBoxShown());
  // The box appears once the work has run for a moment, and the window goes on meanwhile.
  QPointer<QProgressDialog> progress;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        progress = Form->findChild<QProgressDialog*>(QStringLiteral("ProgressEngine"));
        return (progress && progress->isVisible()) || !Tools().Busy();
      },
      5000));
  ASSERT_TRUE(progress) << "the check ended before its progress box appeared";
  EXPECT_TRUE(Tools().Busy());
  QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
  WaitForTools();

  EXPECT_TRUE(Dialogs->Messages.empty());
  EXPECT_TRUE(Overlay().IsEmpty());
  EXPECT_EQ(ProblemText(Board()), text);
  EXPECT_EQ(Picture(), before);
  EXPECT_TRUE(Find<QPushButton>("ButtonCheck")->isEnabled());
  EXPECT_EQ(EnabledMask(), MaskEditing);
}

// An open board (every cell a room, Ｓ and Ｇ at opposite corners) is answered with
// two solutions, each shown whole and each a solution by the game's rules.
TEST_F(EngineToolsTest, AnOpenBoardIsCheckedAsHavingSeveralSolutionsAndShowsTwo) {
  DrawOpenBoard(false);
  GameView().BoardChanged();
  const std::vector<std::vector<uint8_t>> seen = CheckAndLookAtBothSolutions();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_NE(seen[1], seen[2]);
  TProblemTopology puzzle;
  CheckBoard(Board(), puzzle);
  for (const std::vector<uint8_t>& shown : {seen[1], seen[2]}) {
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(puzzle.CellCount()));
    std::vector<uint8_t> shades(static_cast<std::size_t>(puzzle.RoomCount()) + 1, ColorEmpty);
    for (int cell = 0; cell < puzzle.CellCount(); ++cell) shades[puzzle.CellRoom[cell]] = shown[cell];
    EXPECT_TRUE(IsSolution(puzzle, shades));
  }
}

TEST_F(EngineToolsTest, AMadeProblemComesBackFromItsSeedAndIsUnique) {
  struct TCase {
    int SizeItem;
    int Rows;
    const char* Name;
  };
  for (const TCase& size : {TCase{0, 10, "Perolanth"}, TCase{1, 17, "PerolanthG"}}) {
    SCOPED_TRACE(size.Name);
    ChooseMenu(0);
    MakeProblem(size.SizeItem, QStringLiteral("4711"));
    ASSERT_TRUE(Dialogs->Messages.empty()) << Dialogs->Messages[0].toStdString();
    EXPECT_EQ(Board().RowCount, size.Rows);
    EXPECT_EQ(Game().Problem().Name, size.Name);
    EXPECT_TRUE(Game().Modified());
    EXPECT_EQ(Board().Mode, ModeEditing);
    EXPECT_EQ(EnabledMask(), MaskEditing);
    EXPECT_EQ(Find<QLineEdit>("EditSeed")->text(), QStringLiteral("4711"));
    const std::string first = ProblemText(Board());
    TProblemTopology puzzle;
    const TCheckResult check = CheckBoard(Board(), puzzle);
    EXPECT_EQ(check.Count, TSolutionCount::One);
    EXPECT_EQ(check.Level, Find<QComboBox>("ComboBoxLevel")->currentData().toInt());

    // Unsaved: making another asks first.
    Dialogs->Answers = {true};
    MakeProblem(size.SizeItem, QStringLiteral("4711"));
    EXPECT_EQ(Dialogs->Warnings.size(), 1u);
    EXPECT_EQ(ProblemText(Board()), first);
    // Without a seed typed, the next problem takes the next seed.
    Dialogs->Answers = {true};
    Press(Find<QPushButton>("ButtonGenerate"));
    QTest::mouseClick(Find<TRadioGroup>("RadioGroupSize")->Item(size.SizeItem), Qt::LeftButton);
    WaitForTools();
    EXPECT_EQ(Find<QLineEdit>("EditSeed")->text(), QStringLiteral("4712"));
    EXPECT_NE(ProblemText(Board()), first);
    Dialogs->Warnings.clear();
    TGameTestAccess::SetModified(Game(), false);
  }
}

TEST_F(EngineToolsTest, AHintOnTheSampleNamesARoomTheSolutionPaintsThatColour) {
  TProblemTopology puzzle;
  const TCheckResult solution = CheckBoard(Board(), puzzle);
  ASSERT_EQ(solution.Count, TSolutionCount::One);
  ChooseMenu(1);
  EXPECT_FALSE(Find<QPushButton>("ButtonHint")->isEnabled());
  Press(Find<QPushButton>("ButtonStart"));
  const QImage before = Picture();
  Press(Find<QPushButton>("ButtonHint"));
  WaitForTools();

  ASSERT_EQ(Dialogs->Messages.size(), 1u);
  const QRegularExpressionMatch named =
      QRegularExpression(QStringLiteral("^(\\d+) 行 (\\d+) 列の部屋は(道|藪)：")).match(Dialogs->Messages[0]);
  ASSERT_TRUE(named.hasMatch()) << Dialogs->Messages[0].toStdString();
  const int row = named.captured(1).toInt();
  const int col = named.captured(2).toInt();
  const uint8_t shade = named.captured(3) == QStringLiteral("道") ? ColorRoad : ColorBush;
  const int room = puzzle.CellRoom[(row - 1) * puzzle.Cols + col - 1];
  EXPECT_EQ(solution.Solution[room], shade);
  EXPECT_EQ(Board().RoomOf(row, col).Color, ColorEmpty);
  // The room is framed on the board and nothing is painted.
  EXPECT_EQ(Overlay().Kind(), TBoardOverlay::MarkHint);
  EXPECT_EQ(Overlay().MarkedCells().size(), static_cast<std::size_t>(puzzle.RoomCellStart[room + 1] - puzzle.RoomCellStart[room]));
  EXPECT_TRUE(SetOf(Overlay().MarkedCells()).count({row, col}));
  EXPECT_TRUE(Framed(Shown(), row, col, TBoardOverlay::MarkHint));
  EXPECT_EQ(Picture(), before);
  EXPECT_EQ(Game().Moves().Count, 0);
  EXPECT_TRUE(Game().HintTaken());
  EXPECT_EQ(EnabledMask(), MaskRunning);
}

// A full board whose road falls apart: the hint says that the painting already
// breaks the rules instead of naming a room.
TEST_F(EngineToolsTest, AHintOnAPaintingThatBreaksTheRulesSaysSo) {
  OpenForSolving(CopyFixture("playing-small.txt", QStringLiteral("Kobito.txt")));
  Press(Find<QPushButton>("ButtonStart"));
  ClickAt(1, 2, Qt::RightButton);  // A bush
  ClickAt(2, 1, Qt::LeftButton);   // E road
  ClickAt(2, 4, Qt::RightButton);  // C bush
  ClickAt(3, 2, Qt::RightButton);  // B bush
  ClickAt(4, 3, Qt::LeftButton);   // D road: Ｇ's road is cut off from Ｓ's
  ASSERT_EQ(Game().Moves().Count, 5);
  ASSERT_EQ(Dialogs->Messages.size(), 1u);  // the verdict on the full board
  const QImage before = Picture();
  Press(Find<QPushButton>("ButtonHint"));
  WaitForTools();
  ASSERT_EQ(Dialogs->Messages.size(), 2u);
  EXPECT_TRUE(Dialogs->Messages[1].startsWith(QStringLiteral("この塗り方はすでに決まりに反しています")))
      << Dialogs->Messages[1].toStdString();
  EXPECT_TRUE(Game().HintTaken());
  EXPECT_EQ(Picture(), before);
  ExpectContradictionFramed();
}

TEST_F(EngineToolsTest, AHintedGameIsSolvedWithoutBestTimeAndStartForgetsTheHint) {
  OpenForSolving(CopyFixture("playing-small.txt", QStringLiteral("Kobito.txt")));
  Press(Find<QPushButton>("ButtonStart"));
  Press(Find<QPushButton>("ButtonHint"));
  WaitForTools();
  ASSERT_TRUE(Game().HintTaken()) << Dialogs->Messages.at(0).toStdString();
  const struct {
    int Row, Col;
    Qt::MouseButton Button;
  } solution[] = {{1, 3, Qt::LeftButton}, {3, 2, Qt::LeftButton}, {2, 4, Qt::RightButton}, {4, 3, Qt::RightButton},
                  {2, 2, Qt::RightButton}};
  Clock->Now += 42;
  Tick();
  for (const auto& move : solution) ClickAt(move.Row, move.Col, move.Button);

  ASSERT_EQ(Dialogs->Messages.size(), 2u);
  EXPECT_EQ(Dialogs->Messages[1],
            QStringLiteral("　　お　め　で　と　う　　\rヒントを使ったので，この時間は最高記録になりません"));
  EXPECT_EQ(EnabledMask(), MaskSolved);
  EXPECT_FALSE(QFile::exists(PathIn(QStringLiteral("Kobito_Kotae.txt"))));
  EXPECT_EQ(Game().Times().BestSeconds, NoRecordSeconds);
  EXPECT_EQ(Game().Problem().Records.Lines.Line(0).substr(20, 10), "   3600000");

  // A new game starts without the hint, and its solution is a best time again.
  Dialogs->Answers = {true};  // to start afresh
  Press(Find<QPushButton>("ButtonStart"));
  EXPECT_FALSE(Game().HintTaken());
  for (const auto& move : solution) ClickAt(move.Row, move.Col, move.Button);
  EXPECT_EQ(Dialogs->Messages.back(), QStringLiteral("　　お　め　で　と　う　　"));
  EXPECT_TRUE(QFile::exists(PathIn(QStringLiteral("Kobito_Kotae.txt"))));
}

TEST_F(EngineToolsTest, AHintedSavedGameIsWrittenAsAnyGameAndOpensWithoutTheHint) {
  OpenForSolving(CopyFixture("playing-small.txt", QStringLiteral("Kobito.txt")));
  Press(Find<QPushButton>("ButtonStart"));
  ClickAt(1, 3);
  Press(Find<QPushButton>("ButtonHint"));
  WaitForTools();
  ASSERT_TRUE(Game().HintTaken());
  Press(Find<QPushButton>("ButtonPause"));
  Dialogs->ChosenFiles.push_back(PathIn(QStringLiteral("Kobito_.txt")));
  Press(Find<QPushButton>("ButtonSaveAll"));
  // The file holds exactly the problem, the time and the moves: the reader of
  // earlier releases refuses anything more.
  EXPECT_EQ(ReadBytes(PathIn(QStringLiteral("Kobito_.txt"))),
            FixtureBytes("playing-small.txt") + "   1  0\r\n   1   3   0\r\n");
  OpenForSolving(PathIn(QStringLiteral("Kobito_.txt")));
  EXPECT_EQ(Game().Moves().Count, 1);
  EXPECT_FALSE(Game().HintTaken());
}

TEST_F(EngineToolsTest, ARefusedPaintingFlashesTheRingItWouldHaveClosed) {
  OpenForSolving(CopyFixture("playing-small.txt", QStringLiteral("Kobito.txt")));
  Press(Find<QPushButton>("ButtonStart"));
  ClickAt(1, 3);  // A road
  const QImage before = Picture();
  ClickAt(2, 2);  // E road would close a block of four road cells
  EXPECT_EQ(CellColour(2, 2), clWhite);
  EXPECT_EQ(Game().Moves().Count, 1);
  EXPECT_TRUE(Dialogs->Messages.empty());
  EXPECT_EQ(Picture(), before);

  ASSERT_EQ(Overlay().Kind(), TBoardOverlay::MarkRing);
  const std::vector<TCellPos> ring = Overlay().MarkedCells();
  ASSERT_GE(ring.size(), 4u);
  EXPECT_TRUE(SetOf(ring).count({2, 2}) || SetOf(ring).count({2, 1}));
  // Around the ring, each cell is beside the next, the last beside the first.
  for (std::size_t k = 0; k < ring.size(); ++k) {
    const TCellPos a = ring[k];
    const TCellPos b = ring[(k + 1) % ring.size()];
    EXPECT_EQ(std::abs(a.Row - b.Row) + std::abs(a.Col - b.Col), 1);
  }
  QImage shown = Shown();
  for (const TCellPos& cell : ring) EXPECT_TRUE(Framed(shown, cell.Row, cell.Col, TBoardOverlay::MarkRing));

  auto* timer = Find<QTimer>("TimerRingFlash");
  EXPECT_TRUE(timer->isActive());
  ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout"));
  EXPECT_TRUE(Overlay().IsEmpty());
  shown = Shown();
  for (const TCellPos& cell : ring) EXPECT_FALSE(Framed(shown, cell.Row, cell.Col, TBoardOverlay::MarkRing));
}

TEST_F(EngineToolsTest, AnExportedPictureShowsTheWallsWhereTheProblemPutsThem) {
  ChooseMenu(0);
  constexpr int CellSize = 30;
  constexpr int Unit = CellSize / 2;
  struct TCase {
    const char* Name;
    int Filter;
    const char* Offered;  // after the type chosen the time before
  };
  for (const TCase& c : {TCase{"sample.svg", 2, "Perolanth.png"}, TCase{"sample.png", 1, "Perolanth.svg"}}) {
    SCOPED_TRACE(c.Name);
    const QString file = PathIn(QString::fromLatin1(c.Name));
    Dialogs->Messages.clear();
    Dialogs->NumberAnswers = {CellSize};
    Dialogs->ChosenFiles.push_back(file);
    Dialogs->ChosenFilters.push_back(c.Filter);
    Press(Find<QPushButton>("ButtonExport"));
    WaitForTools();
    // The sample has no name of its own: the picture is offered the name of a new problem.
    EXPECT_EQ(Dialogs->FileDialogs.back().FileName, QString::fromUtf8(c.Offered));
    ASSERT_EQ(Dialogs->Messages.size(), 1u);
    EXPECT_EQ(Dialogs->Messages[0], QStringLiteral("画像を書き込みました：") + file);

    QImage picture;
    if (file.endsWith(QStringLiteral(".png"))) {
      ASSERT_TRUE(picture.load(file));
      EXPECT_EQ(picture.text(QStringLiteral("Title")), QStringLiteral("Perolanth"));
    } else {
      EXPECT_NE(PlayingTest::ReadBytes(file).find("<title>Perolanth</title>"), std::string::npos);
      QSvgRenderer svg(file);
      ASSERT_TRUE(svg.isValid());
      // The generator writes its size in millimetres; the picture's pixels are the view box.
      picture = QImage(svg.viewBox().size(), QImage::Format_RGB32);
      picture.fill(Qt::white);
      QPainter painter(&picture);
      svg.render(&painter);
    }
    const TBoard& board = Board();
    ASSERT_EQ(picture.size(), QSize(CellSize * (board.ColCount + 1), CellSize * (board.RowCount + 1)));
    EXPECT_EQ(picture.pixelColor(1, 1), QColor(Qt::white));
    // The pixel of each inner line's midpoint is black, crisp on a whole pixel; the
    // one beside it is black exactly on a wall (a thin line is one pixel wide, a
    // wall five).
    int walls = 0;
    for (int i = 1; i < 2 * board.RowCount; ++i)
      for (int j = 1; j < 2 * board.ColCount; ++j) {
        if ((i + j) % 2 == 0) continue;
        const QPoint mid(Unit + j * Unit, Unit + i * Unit);
        const QPoint side = mid + (i % 2 != 0 ? QPoint(1, 0) : QPoint(0, 1));
        const bool thick = board.Lattice(i, j).Kind == KindThick;
        walls += thick;
        EXPECT_EQ(picture.pixelColor(mid), QColor(Qt::black)) << "edge " << i << "," << j;
        EXPECT_EQ(picture.pixelColor(side) == QColor(Qt::black), thick) << "edge " << i << "," << j;
      }
    EXPECT_GT(walls, 0);
  }
}

// The offered name follows the kind and type chosen the time before; the written
// file takes the extension of the type chosen now.
TEST_F(EngineToolsTest, ThePictureFileIsNamedAfterItsKindAndType) {
  ChooseMenu(0);
  struct TCase {
    const char* Offered;
    int Filter;
    const char* Typed;
    const char* Written;  // nullptr: the user keeps the file that is there
  };
  const TCase cases[] = {
      {"Perolanth.png", 4, "Bild_解答.svg", "Bild_解答.svg"},
      {"Perolanth_解答.svg", 3, "Bild", "Bild.png"},
      {"Perolanth_解答.png", 2, "Bild.png", "Bild.svg"},
      {"Perolanth.svg", 1, "Bild.v2", "Bild.v2.png"},
      {"Perolanth.png", 1, "Bild.svg", nullptr},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Typed);
    Dialogs->Messages.clear();
    Dialogs->Warnings.clear();
    Dialogs->ChosenFiles.push_back(PathIn(QString::fromUtf8(c.Typed)));
    Dialogs->ChosenFilters.push_back(c.Filter);
    Press(Find<QPushButton>("ButtonExport"));
    WaitForTools();
    EXPECT_EQ(Dialogs->FileDialogs.back().FileName, QString::fromUtf8(c.Offered));
    EXPECT_EQ(Dialogs->FileDialogs.back().DefaultExtension, QFileInfo(QString::fromUtf8(c.Offered)).suffix());
    if (c.Written) {
      const QString written = PathIn(QString::fromUtf8(c.Written));
      EXPECT_TRUE(Dialogs->Warnings.empty());
      EXPECT_EQ(Dialogs->Messages, std::vector<QString>{QStringLiteral("画像を書き込みました：") + written});
      EXPECT_TRUE(QFile::exists(written));
    } else {
      EXPECT_EQ(Dialogs->Warnings.size(), 1u);
      EXPECT_TRUE(Dialogs->Messages.empty());
    }
  }
}

TEST_F(EngineToolsTest, AnExportedSolutionShowsEveryCellInItsSolutionColour) {
  ChooseMenu(0);
  TProblemTopology puzzle;
  const TCheckResult solution = CheckBoard(Board(), puzzle);
  ASSERT_EQ(solution.Count, TSolutionCount::One);
  constexpr int CellSize = 24;
  Dialogs->NumberAnswers = {CellSize};
  Dialogs->ChosenFiles.push_back(PathIn(QStringLiteral("answer.png")));
  Dialogs->ChosenFilters.push_back(3);  // 解答つきの画像 PNG
  Press(Find<QPushButton>("ButtonExport"));
  WaitForTools();
  ASSERT_EQ(Dialogs->Messages, std::vector<QString>{QStringLiteral("画像を書き込みました：") + PathIn(QStringLiteral("answer.png"))});
  QImage picture;
  ASSERT_TRUE(picture.load(PathIn(QStringLiteral("answer.png"))));
  // Near each cell's upper left corner, clear of lines and symbols.
  for (int cell = 0; cell < puzzle.CellCount(); ++cell) {
    const QPoint corner(CellSize / 2 + puzzle.ColOf(cell) * CellSize + 4, CellSize / 2 + puzzle.RowOf(cell) * CellSize + 4);
    const TColor expected = solution.Solution[puzzle.CellRoom[cell]] == ColorRoad ? clRoadYellow : clGreen;
    ASSERT_EQ(PixelColour(picture, corner), expected) << "cell " << cell;
  }
  // The board on screen is still the problem being edited.
  EXPECT_EQ(Board().Mode, ModeEditing);
}

// With the real boxes: the answer of a quick tool stays uncovered while the user
// reads it for longer than the progress box's delay, and OK closes it.
TEST_F(EngineToolsTest, AQuickAnswerIsNeverCoveredByTheProgressBox) {
  MakeForm(nullptr);
  struct TCase {
    const char* Tool;
    int Panel;
    std::vector<const char*> Before;
  };
  for (const TCase& tool : {TCase{"ButtonCheck", 0, {}}, TCase{"ButtonHint", 1, {"ButtonStart"}}}) {
    SCOPED_TRACE(tool.Tool);
    ChooseMenu(tool.Panel);
    for (const char* button : tool.Before) Press(Find<QPushButton>(button));
    QString answer;
    bool covered = false;
    bool answered = false;
    QElapsedTimer open;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      // A progress box over the answer is a failure; it is cancelled, so that the
      // answer underneath can still be closed and the test ends.
      if (!answer.isEmpty() && ProgressBoxShown()) {
        covered = true;
        for (QProgressDialog* progress : Form->findChildren<QProgressDialog*>()) progress->cancel();
      }
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      if (answer.isEmpty()) {
        answer = box->text();
        open.start();
      }
      if (!answered && open.elapsed() > 3 * TEngineTask::ProgressDelay.count()) {
        answered = true;
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
      }
    });
    poll.start(10);
    Press(Find<QPushButton>(tool.Tool));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered && !QApplication::activeModalWidget(); }, 30000));
    EXPECT_FALSE(answer.isEmpty());
    EXPECT_FALSE(covered) << answer.toStdString();
    QTest::qWait(2 * TEngineTask::ProgressDelay.count());
    EXPECT_FALSE(ProgressBoxShown());
    EXPECT_FALSE(Tools().Busy());
  }
}

// A 10×10 board whose first hint is a room in its middle, at rows 5 and 6 beside Ｓ
// and the ○ under it: where a box centred on the window would cover it.
class HintBesideTest : public EngineToolsTest {
 public:
  static constexpr const char* HintText =
      "5 行 6 列の部屋は藪：反対の色では２×２の塊ができる（5 行 5 列の部屋，6 行 5 列の部屋）";
  QString Problem() { return CopyFixture("tools-hint-centre.txt", QStringLiteral("Mitte.txt")); }
  // The cells on the screen, frames and all.
  QRect ScreenRect(const std::vector<TCellPos>& cells) {
    QRect area;
    for (const TCellPos& cell : cells) {
      const TWorldPoint centre = WorldOfCell(cell.Row, cell.Col, Board().RowCount, Board().ColCount);
      area |= QRect(Image()->mapToGlobal(ScreenOf(centre.X - 1, centre.Y - 1)),
                    Image()->mapToGlobal(ScreenOf(centre.X + 1, centre.Y + 1)));
    }
    return area;
  }
};

TEST_F(HintBesideTest, TheRoomsAHintRestsOnAreOutlinedWhileItsBoxIsOpen) {
  OpenForSolving(Problem());
  Press(Find<QPushButton>("ButtonStart"));
  QImage shown;
  Dialogs->OnAnswer = [&] { shown = Shown(); };
  Press(Find<QPushButton>("ButtonHint"));
  WaitForTools();
  ASSERT_EQ(Dialogs->Messages, std::vector<QString>{QString::fromUtf8(HintText)});
  ASSERT_FALSE(shown.isNull());
  EXPECT_EQ(SetOf(Overlay().MarkedCells()), (TCellSet{{5, 6}, {6, 6}}));
  EXPECT_EQ(SetOf(Overlay().ReasonCells()), (TCellSet{{5, 5}, {6, 5}}));
  for (const auto& [row, col] : TCellSet{{5, 6}, {6, 6}}) EXPECT_TRUE(Framed(shown, row, col, TBoardOverlay::MarkHint));
  for (const auto& [row, col] : TCellSet{{5, 5}, {6, 5}}) EXPECT_TRUE(Framed(shown, row, col, TBoardOverlay::MarkReason));
  EXPECT_FALSE(Framed(shown, 4, 5, TBoardOverlay::MarkReason));
  // The box is told to keep clear of each room it names.
  ASSERT_EQ(Dialogs->AnswersKeptClearOf.size(), 1u);
  for (const TCellPos cell : {TCellPos{5, 5}, TCellPos{6, 5}, TCellPos{5, 6}, TCellPos{6, 6}}) {
    const QPoint centre = ScreenRect({cell}).center();
    EXPECT_TRUE(std::any_of(Dialogs->AnswersKeptClearOf[0].begin(), Dialogs->AnswersKeptClearOf[0].end(),
                            [&](const QRect& clear) { return clear.contains(centre); }))
        << int(cell.Row) << "," << int(cell.Col);
  }
}

// With the real box: its rectangle on the screen and the named room's do not meet.
TEST_F(HintBesideTest, TheHintBoxStandsBesideTheRoomItNames) {
  MakeForm(std::make_unique<TRealBoxesScriptedFiles>(Problem()));
  ChooseMenu(1);
  Press(Find<QPushButton>("ButtonOpenAll"));
  Press(Find<QPushButton>("ButtonStart"));
  QRect box;
  QRect room;
  QString text;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!shown || !shown->isVisible()) return;
    box = shown->frameGeometry();
    room = ScreenRect(Overlay().MarkedCells());
    text = shown->text();
    shown->button(QMessageBox::Ok)->click();
  });
  poll.start(10);
  Press(Find<QPushButton>("ButtonHint"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !text.isEmpty() && !Tools().Busy(); }, 30000));
  EXPECT_EQ(text, QString::fromUtf8(HintText));
  ASSERT_FALSE(room.isEmpty());
  // Where the box would stand by itself, in the middle, it would cover the room.
  QRect middle(QPoint(0, 0), box.size());
  middle.moveCenter(Form->screen()->availableGeometry().center());
  EXPECT_TRUE(room.intersects(middle));
  EXPECT_FALSE(box.intersects(room)) << "box " << box.x() << "," << box.y() << " " << box.width() << "x"
                                     << box.height() << ", room " << room.x() << "," << room.y() << " "
                                     << room.width() << "x" << room.height();
  EXPECT_EQ(ShownWindows(), std::vector<QWidget*>{Form.get()});
}

// A problem with two solutions cannot give a solution's picture: that is said before
// anything is asked, and the file dialog offers the problem's picture alone.
TEST_F(EngineToolsTest, APictureOfAProblemWithoutOneSolutionSaysSoBeforeAsking) {
  OpenForEditing("tools-two-solutions.txt");
  const QString refusal = QStringLiteral("解が一つに決まらないので，解答つきの画像は作れません");
  const std::size_t opened = Dialogs->FileDialogs.size();
  Dialogs->NumberAnswers = {std::nullopt};  // the size question is cancelled
  Press(Find<QPushButton>("ButtonExport"));
  WaitForTools();
  EXPECT_EQ(Dialogs->Messages, std::vector<QString>{refusal});
  EXPECT_EQ(Dialogs->NumberQuestions.size(), 1u);
  EXPECT_EQ(Dialogs->FileDialogs.size(), opened);

  Dialogs->Messages.clear();
  const QString written = PathIn(QStringLiteral("Zwei.png"));
  Dialogs->ChosenFiles.push_back(written);
  Press(Find<QPushButton>("ButtonExport"));
  WaitForTools();
  ASSERT_EQ(Dialogs->FileDialogs.size(), opened + 1);
  EXPECT_FALSE(Dialogs->FileDialogs.back().Filter.contains(QStringLiteral("解答")));
  EXPECT_EQ(Dialogs->Messages, (std::vector<QString>{refusal, QStringLiteral("画像を書き込みました：") + written}));
  EXPECT_TRUE(QFile::exists(written));
}
