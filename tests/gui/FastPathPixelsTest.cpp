// The quick ways of drawing leave the same picture as the plain one: a board drawn
// change by change (a winning click, a replayed saved game, a click, a wall drag)
// equals the same board drawn in full from scratch, and a copied symbol equals the
// symbol written by the painter.

#include <QPaintEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <filesystem>

#include "FormMainFixture.h"
#include "SnakeGame.h"
#include "board/Board.h"
#include "display/FontSetup.h"
#include "files/SafeFile.h"

namespace {

class FastPathPixelsTest : public FormMainTest {
 protected:
  // The picture as it stands, and the board drawn again in full, from scratch, in the
  // same view.
  void ExpectSameAsFullRedraw() {
    const QImage drawn = Picture().copy();
    View().DrawBoard();
    const QImage full = Picture();
    ASSERT_EQ(drawn.size(), full.size());
    int differing = 0;
    QPoint first;
    for (int y = 0; y < full.height(); ++y) {
      for (int x = 0; x < full.width(); ++x) {
        if (drawn.pixel(x, y) != full.pixel(x, y) && differing++ == 0) first = QPoint(x, y);
      }
    }
    EXPECT_EQ(differing, 0) << "differs from a full redraw first at " << first.x() << ", " << first.y() << ": "
                            << std::hex << drawn.pixel(first) << " instead of " << full.pixel(first);
  }

  // A snake board in play, everything painted but the connector of row skipRow.
  void SetUpSnake(TSnakeShape shape, int skipRow) {
    PlaySnakeGame(Game(), shape, skipRow);
    View().FitToWindow();
    QApplication::processEvents();
  }

  void ClickCell(int row, int col, Qt::MouseButton button) {
    QTest::mouseClick(Image(), button, {}, CellCentre(row, col));
    QApplication::processEvents();
  }
};

// The window at the size the benchmarks use.
class LargeWindowTest : public FastPathPixelsTest {
 public:
  void SetUp() override {
    FastPathPixelsTest::SetUp();
    Form->resize(1280, 800);
    QApplication::processEvents();
  }
};

TEST_F(LargeWindowTest, WinningClickEndsWithTheFullBoardAndItsDots) {
  for (const TSnakeShape shape : {TSnakeShape{50, 64}, TSnakeShape{126, 126}}) {
    SCOPED_TRACE(shape.Rows);
    SetUp();
    const int row = SnakeMiddleRow(shape);
    SetUpSnake(shape, row);
    ClickCell(row, shape.ConnectorCol(row), Qt::LeftButton);
    ASSERT_EQ(Board().Mode, ModeIdle);
    ASSERT_EQ(Board().Cell(1, 2).Mark, MarkDot);
    ExpectSameAsFullRedraw();
  }
}

// An ordinary click draws its cells over the board in place, and only their
// rectangle reaches the screen. (At small zooms a symbol's box reaches over the
// cell's lines, and a cell drawn alone differs from a full redraw there, as it
// always has; the comparison is made where boxes keep inside their cells.)
TEST_F(LargeWindowTest, OrdinaryClickRepaintsOnlyItsCell) {
  const TSnakeShape shape{50, 64};
  SetUpSnake(shape, SnakeMiddleRow(shape));
  Find<QSlider>("ZoomSlider")->setValue(20);
  QApplication::processEvents();
  QRegion painted;
  struct TPaintWatcher : QObject {
    QRegion& Painted;
    explicit TPaintWatcher(QRegion& painted) : Painted(painted) {}
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) Painted += static_cast<QPaintEvent*>(event)->region();
      return false;
    }
  } watcher(painted);
  Image()->installEventFilter(&watcher);
  const int unit = Image()->Unit;
  for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
    SCOPED_TRACE(button);
    painted = QRegion();
    ClickCell(25, 30, button);
    ASSERT_EQ(Board().Cell(25, 30).Mark, button == Qt::LeftButton ? MarkDot : MarkNone);
    const QRect cell(CellCentre(25, 30) - QPoint(unit, unit), CellCentre(25, 30) + QPoint(unit, unit));
    EXPECT_FALSE(painted.isEmpty());
    EXPECT_TRUE(QRegion(cell).contains(painted.boundingRect())) << painted.boundingRect().x() << ", "
                                                                 << painted.boundingRect().y();
    ExpectSameAsFullRedraw();
  }
  Image()->removeEventFilter(&watcher);
}

// The replay draws nothing move by move; what it shows at the end is the board with
// the replayed moves, and the board and the log are those of the game that was saved.
TEST_F(FastPathPixelsTest, ReplayEndsWithTheFullBoard) {
  const TSnakeShape shape{50, 64};
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  for (const TSnakeMoveKind kind : {RoadJoining, BushToggles, DotToggles}) {
    SCOPED_TRACE(kind);
    const std::filesystem::path file = std::filesystem::path(folder.path().toStdString()) / "Perolanth_.txt";
    const std::string text = SnakeSavedGame(shape, kind, 2001);
    WriteFileSafely(file, text);
    Game().OpenProblem(file, true);
    QApplication::processEvents();
    EXPECT_EQ(Game().Moves().Count, 2001);
    TSavedGame game = Game().SavedGame();
    game.Seconds = 600;
    EXPECT_EQ(FormatProblemText({Board(), game}), text);
    ExpectSameAsFullRedraw();
  }
}

// Each pointer move of a wall drag redraws only the edges whose wall changed. (Below
// zoom 20 the white box of an editing cell reaches a wall's band, and a wall drawn
// alone differs from a full redraw there, as it always has.)
TEST_F(LargeWindowTest, WallDragEndsWithTheFullBoard) {
  TBoard& board = TGameTestAccess::Board(Game());
  board.RowCount = MaxBoardSize;
  board.ColCount = MaxBoardSize;
  board.ClearBoard();
  board.Mode = ModeEditing;
  View().FitToWindow();
  Find<QSlider>("ZoomSlider")->setValue(20);
  QApplication::processEvents();
  const auto edgePixel = [&](int i, int j) {
    const TWorldPoint edge = WorldOfLattice(i, j, board.RowCount, board.ColCount);
    return ScreenOf(edge.X, edge.Y);
  };
  const int line = 126;
  const int start = 121;
  QTest::mousePress(Image(), Qt::LeftButton, {}, edgePixel(line, start));
  for (const int end : {151, 149, 95, 97, 121, 151}) {
    SCOPED_TRACE(end);
    QTest::mouseMove(Image(), edgePixel(line, end));
    QApplication::processEvents();
    for (int j = 1; j < 2 * MaxBoardSize; j += 2) {
      const bool inRun = std::min(start, end) <= j && j <= std::max(start, end);
      ASSERT_EQ(board.Lattice(line, j).Kind, inRun ? KindThick : KindThin) << j;
    }
    ExpectSameAsFullRedraw();
  }
  QTest::mouseRelease(Image(), Qt::LeftButton, {}, edgePixel(line, 151));
}

// A symbol copied onto the canvas has exactly the pixels the painter writes, at every
// zoom's font size, on every cell colour, also where the canvas cuts it off.
TEST(TextStampsTest, CopiedSymbolsEqualPaintedOnes) {
  QImage image(90, 70, QImage::Format_RGB32);
  TCanvas canvas(image);
  const QPoint places[] = {{20, 15}, {-5, -7}, {80, 60}};
  for (int size = 3; size <= 40; ++size) {
    canvas.SetFontSize(size);
    QFont font(QString::fromLatin1(SymbolFontFamily));
    font.setPointSize(size);
    const QFontMetrics metrics(font, &image);
    for (const char* symbol : {"Ｓ", "Ｇ", "○", "△", "・"}) {
      const QString text = QString::fromUtf8(symbol);
      for (const TColor brush : {clWhite, clRoadYellow, clGreen}) {
        SCOPED_TRACE(testing::Message() << size << " " << symbol << " " << brush);
        canvas.SetBrushColor(brush);
        canvas.SetFontColor(clBlue);
        for (const QPoint at : places) {
          image.fill(RgbOf(clBlack));
          canvas.TextOut(at.x(), at.y(), text);
          QImage painted(image.size(), QImage::Format_RGB32);
          painted.fill(RgbOf(clBlack));
          QPainter painter(&painted);
          painter.fillRect(QRect(at, QSize(metrics.horizontalAdvance(text), metrics.height())),
                           QColor::fromRgb(RgbOf(brush)));
          painter.setFont(font);
          painter.setPen(QColor::fromRgb(RgbOf(clBlue)));
          painter.drawText(at.x(), at.y() + metrics.ascent(), text);
          painter.end();
          ASSERT_TRUE(image == painted) << at.x() << ", " << at.y();
        }
      }
    }
  }
}

}  // namespace
