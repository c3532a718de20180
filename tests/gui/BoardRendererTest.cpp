// The board renderer on a 10 x 10 board at zoom 20 with the origin at (300, 220) and
// world y pointing down: the outline runs from pixel (100, 20) to (500, 420) and
// lattice site (i, j) lies at pixel (100 + 20 j, 20 + 20 i).

#include <gtest/gtest.h>

#include <QWidget>
#include <cmath>
#include <functional>
#include <memory>

#include "board/Board.h"
#include "display/BoardRenderer.h"
#include "display/DrawingSurface.h"

namespace {

QPoint SitePixel(int i, int j) { return QPoint(100 + 20 * j, 20 + 20 * i); }

class BoardRendererTest : public ::testing::Test {
 protected:
  static TDrawingSurface* MakeSurface(QWidget& owner) {
    owner.setFixedSize(600, 440);
    return new TDrawingSurface(&owner);
  }

  void SetUp() override {
    Image->SetUnit(20);
    Image->SetFontSize(20);
    Image->ScaleAxes(1, -1);
    Image->SetOrigin(300, 220);
    Board->RowCount = 10;
    Board->ColCount = 10;
    Board->ClearBoard();
  }

  TColor At(int x, int y) const { return ColorOf(Image->Picture().pixel(x, y)); }
  TColor At(QPoint p) const { return At(p.x(), p.y()); }
  QImage Picture() const { return Image->Picture().copy(); }

  // Puts every cell into room 1 of the given colour.
  void ColourAllCells(TRoomColor color) {
    for (int r = 1; r <= Board->RowCount; ++r) {
      for (int c = 1; c <= Board->ColCount; ++c) Board->Cell(r, c).Room = 1;
    }
    Board->Rooms[1].Color = color;
  }

  void SetKind(int i, int j, TSiteKind kind) { Board->Lattice(i, j).Kind = kind; }

  QWidget Owner;
  TDrawingSurface* Image = MakeSurface(Owner);  // owned by Owner
  std::unique_ptr<TBoard> Board = std::make_unique<TBoard>();
  QPointF ViewCentre{0, 0};
  TBoardRenderer Renderer{*Image, *Board, ViewCentre};
};

TEST_F(BoardRendererTest, FrameShowsOutlineWhiteAreaAndGrid) {
  Renderer.DrawFrame();
  for (int k = 20; k <= 420; ++k) {
    ASSERT_EQ(At(100, k), clBlack) << k;
    ASSERT_EQ(At(500, k), clBlack) << k;
    ASSERT_EQ(At(k + 80, 20), clBlack) << k;
    ASSERT_EQ(At(k + 80, 420), clBlack) << k;
  }
  // A 5-pixel outline with square corners.
  EXPECT_EQ(At(97, 220), clMaroon);
  EXPECT_EQ(At(98, 220), clBlack);
  EXPECT_EQ(At(102, 220), clBlack);
  EXPECT_EQ(At(103, 230), clWhite);
  EXPECT_EQ(At(502, 220), clBlack);
  EXPECT_EQ(At(503, 220), clMaroon);
  EXPECT_EQ(At(98, 18), clBlack);
  EXPECT_EQ(At(502, 422), clBlack);
  EXPECT_EQ(At(97, 17), clMaroon);
  // Grid lines 40 pixels apart, one pixel wide.
  for (int k = 1; k <= 9; ++k) {
    EXPECT_EQ(At(100 + 40 * k, 230), clBlack) << k;
    EXPECT_EQ(At(101 + 40 * k, 230), clWhite) << k;
    EXPECT_EQ(At(310, 20 + 40 * k), clBlack) << k;
    EXPECT_EQ(At(310, 21 + 40 * k), clWhite) << k;
  }
  EXPECT_EQ(Image->WorldToScreen(-9, -9), QPoint(120, 40));  // centre of cell (1, 1)
  EXPECT_EQ(At(120, 40), clWhite);
  EXPECT_EQ(At(50, 50), clMaroon);
  EXPECT_EQ(At(300, 10), clMaroon);
}

// A view centre on the outline (a scroll bar at its end) or in its band still gives
// the white board area, and the same picture as a view centre inside.
TEST_F(BoardRendererTest, FrameIsWhiteWhenTheViewCentreIsOnTheOutline) {
  const QPointF onOutline[] = {{10, 0}, {-10, 0}, {0, 10}, {0, -10}, {10, 10}, {-10, -10}, {9.95, 3}};
  for (const QPointF centre : onOutline) {
    Image->SetOrigin(qRound(300 - 20 * centre.x()), qRound(220 - 20 * centre.y()));
    ViewCentre = QPointF(centre.x() * 0.8, centre.y() * 0.8);
    Renderer.DrawFrame();
    const QImage inside = Picture();
    ViewCentre = centre;
    Renderer.DrawFrame();
    EXPECT_EQ(Picture(), inside) << centre.x() << ", " << centre.y();
    const auto nearbyCellCentre = [](double v) { return 2 * std::floor(0.8 * v / 2) + 1; };
    const QPoint cell = Image->WorldToScreen(nearbyCellCentre(centre.x()), nearbyCellCentre(centre.y()));
    EXPECT_EQ(At(cell), clWhite) << centre.x() << ", " << centre.y();
  }
}

TEST_F(BoardRendererTest, ThickEdgeIsAFivePixelBandFromCornerToCorner) {
  ColourAllCells(ColorRoad);
  SetKind(1, 2, KindThick);  // vertical, right of cell (1, 1): x = 140, y 20 ... 60
  SetKind(4, 5, KindThick);  // horizontal, below cell (2, 3): y = 100, x 180 ... 220
  Renderer.DrawBoard();
  for (int y = 18; y <= 62; ++y) {
    for (int x = 138; x <= 142; ++x) ASSERT_EQ(At(x, y), clBlack) << x << ", " << y;
  }
  for (int y = 23; y <= 57; ++y) {
    EXPECT_EQ(At(137, y), clRoadYellow) << y;
    EXPECT_EQ(At(143, y), clRoadYellow) << y;
  }
  EXPECT_EQ(At(138, 63), clRoadYellow);
  EXPECT_EQ(At(140, 63), clBlack);  // the grid line goes on below the wall
  for (int x = 178; x <= 222; ++x) {
    for (int y = 98; y <= 102; ++y) ASSERT_EQ(At(x, y), clBlack) << x << ", " << y;
  }
  EXPECT_EQ(At(200, 97), clRoadYellow);
  EXPECT_EQ(At(200, 103), clRoadYellow);
  EXPECT_EQ(At(223, 98), clRoadYellow);
}

// Drawing one edge after a wall edit gives the picture a full redraw gives, also
// where the edge meets other walls, the frame or a collinear wall. A full redraw
// leaves thin edges to the grid, so a thin edge drawn alone matches a grid line.
TEST_F(BoardRendererTest, OneEdgeRedrawMatchesAFullRedraw) {
  Board->Mode = ModeEditing;
  SetKind(3, 4, KindThick);  // vertical wall ...
  SetKind(4, 5, KindThick);  // ... meeting a horizontal one at corner (4, 4)
  SetKind(4, 7, KindThick);
  Board->Cell(4, 4).Mark = MarkCircle;
  const int edges[][2] = {{4, 3}, {5, 4}, {1, 4}, {2, 1}, {4, 9}, {19, 18}, {3, 6}};
  for (const auto& e : edges) {
    const int i = e[0];
    const int j = e[1];
    Renderer.DrawBoard();
    const QImage thin = Picture();
    SetKind(i, j, KindThick);
    Renderer.DrawEdge(i, j);
    const QImage drawnThick = Picture();
    Renderer.DrawBoard();
    EXPECT_EQ(drawnThick, Picture()) << "thick " << i << ", " << j;
    SetKind(i, j, KindThin);
    Renderer.DrawEdge(i, j);
    EXPECT_EQ(Picture(), thin) << "thin " << i << ", " << j;
  }
}

TEST_F(BoardRendererTest, CellsShowRoomColoursExceptInEditing) {
  ColourAllCells(ColorRoad);
  Board->Cell(2, 3).Room = 2;
  Board->Rooms[2].Color = ColorBush;
  Board->Cell(4, 4).Room = 3;
  Board->Rooms[3].Color = ColorEmpty;
  struct Case {
    TMode mode;
    TColor road, bush, empty;
  };
  const Case cases[] = {
      {ModeIdle, clRoadYellow, clGreen, clWhite},
      {ModeSolving, clRoadYellow, clGreen, clWhite},
      {ModeEditing, clWhite, clWhite, clWhite},
  };
  for (const Case& c : cases) {
    Board->Mode = c.mode;
    Renderer.DrawBoard();
    for (const QPoint offset : {QPoint(0, 0), QPoint(-18, -18), QPoint(18, 18)}) {
      EXPECT_EQ(At(SitePixel(3, 3) + offset), c.road) << int(c.mode);
      EXPECT_EQ(At(SitePixel(3, 5) + offset), c.bush) << int(c.mode);
      EXPECT_EQ(At(SitePixel(7, 7) + offset), c.empty) << int(c.mode);
    }
    EXPECT_EQ(At(SitePixel(2, 1)), clBlack) << int(c.mode);
  }
}

// Each mark is its symbol written centred on the cell over the cell's colour.
TEST_F(BoardRendererTest, SymbolsAreWrittenCentredOnTheCellColour) {
  const QString symbols[] = {QStringLiteral("Ｓ"), QStringLiteral("Ｇ"), QStringLiteral("○"),
                             QStringLiteral("△"), QStringLiteral("・")};
  ColourAllCells(ColorRoad);
  Renderer.DrawBoard();
  Image->SetBrushColor(clRoadYellow);
  Image->SetFontColor(clBlue);
  for (int mark = MarkStart; mark <= MarkDot; ++mark) {
    Image->TextAt(0, 0, 2 * mark - 1 - 10, 5 - 10, symbols[mark - 1]);
  }
  const QImage expected = Picture();

  for (int mark = MarkStart; mark <= MarkDot; ++mark) Board->Cell(3, mark).Mark = static_cast<TMark>(mark);
  Board->Cell(4, 1).Mark = static_cast<TMark>(6);  // no symbol
  Renderer.DrawBoard();
  EXPECT_EQ(Picture(), expected);

  // The text box is yellow around a blue glyph.
  const QSize box = Image->Canvas().TextExtent(symbols[0]);
  const QPoint centre = SitePixel(5, 1);
  const QPoint corner = centre - QPoint(box.width() / 2, box.height() / 2);
  EXPECT_EQ(At(corner), clRoadYellow);
  int glyphPixels = 0;
  for (int y = corner.y(); y < corner.y() + box.height(); ++y) {
    for (int x = corner.x(); x < corner.x() + box.width(); ++x) glyphPixels += At(x, y) != clRoadYellow;
  }
  EXPECT_GT(glyphPixels, 20);
}

TEST_F(BoardRendererTest, RedrawingACellWipesItsOldSymbol) {
  ColourAllCells(ColorBush);
  for (const TMode mode : {ModeIdle, ModeEditing}) {
    Board->Mode = mode;
    Board->Cell(5, 5).Mark = MarkNone;
    Renderer.DrawBoard();
    const QImage plain = Picture();
    Board->Cell(5, 5).Mark = MarkTriangle;
    Renderer.DrawCell(9, 9);
    ASSERT_NE(Picture(), plain);
    Board->Cell(5, 5).Mark = MarkNone;
    Renderer.DrawCell(9, 9);
    EXPECT_EQ(Picture(), plain) << int(mode);
  }
}

TEST_F(BoardRendererTest, ACellWithItsCentreOffTheSurfaceIsNotFilled) {
  ColourAllCells(ColorRoad);
  Board->Cell(1, 1).Mark = MarkCircle;
  Image->SetOrigin(175, 220);  // cell (1, 1): centre at x = -5, visible up to its grid line at 15
  ViewCentre = Image->ScreenToWorld(300, 220);
  Renderer.DrawBoard();
  EXPECT_EQ(At(35, 40), clRoadYellow);  // cell (1, 2)
  EXPECT_EQ(At(15, 40), clBlack);
  EXPECT_EQ(At(10, 25), clWhite);
  EXPECT_EQ(At(10, 55), clWhite);
  // The symbol is still written, clipped, on a box of the room's colour.
  const int boxTop = 40 - Image->Canvas().TextExtent(QStringLiteral("○")).height() / 2;
  EXPECT_EQ(At(0, boxTop), clRoadYellow);
  EXPECT_EQ(At(0, boxTop - 1), clWhite);
}

// On a high-density screen the board is drawn at the device's own pixels: every
// line of one width is as wide as every other, a thick wall and the grid at the
// ratio times their width, symbols written at the device's resolution, and each
// world point where the widget's pixel for it lies, times the ratio.
TEST_F(BoardRendererTest, AtHigherPixelRatiosTheBoardIsDrawnAtDevicePixels) {
  struct TCase {
    qreal Ratio;
    int Thick;  // device pixels across a thick wall
    int Grid;   // and across a grid line
  };
  const int BoxHeightAtRatioOne = Image->Canvas().TextExtent(QStringLiteral("○")).height();
  for (const TCase& c : {TCase{1, 5, 1}, TCase{1.5, 8, 2}, TCase{2, 10, 2}}) {
    SCOPED_TRACE(c.Ratio);
    Image->SetPixelRatio(c.Ratio);
    ASSERT_EQ(Image->Picture().size(), (QSizeF(600, 440) * c.Ratio).toSize());
    ColourAllCells(ColorRoad);
    Board->Mode = ModeIdle;
    for (int i = 1; i <= 19; i += 2) SetKind(i, 10, KindThick);  // the vertical line through the centre
    Board->Cell(3, 3).Mark = MarkCircle;
    Renderer.DrawBoard();
    const auto runOfBlack = [&](int x, int y, int dx, int dy) {
      while (At(x - dx, y - dy) == clBlack) x -= dx, y -= dy;
      int length = 0;
      for (; At(x, y) == clBlack; x += dx, y += dy) ++length;
      return length;
    };
    for (int row = 1; row <= 10; ++row) {
      const QPoint cell = Image->WorldToDevice(0.5, 2 * row - 11);  // inside cell (row, 6), by the wall
      EXPECT_EQ(runOfBlack(Image->WorldToDevice(0, 2 * row - 11).x(), cell.y(), 1, 0), c.Thick) << row;
    }
    for (int line = 1; line <= 9; ++line) {
      const QPoint between = Image->WorldToDevice(-5, 2 * line - 10);
      EXPECT_EQ(runOfBlack(between.x(), between.y(), 0, 1), c.Grid) << line;
    }
    for (const QPointF world : {QPointF(-9, -9), QPointF(3.5, -2.5), QPointF(10, 10)}) {
      EXPECT_EQ(Image->WorldToDevice(world.x(), world.y()),
                (QPointF(Image->WorldToScreen(world.x(), world.y())) * c.Ratio).toPoint());
    }
    EXPECT_EQ(Image->ScreenToWorld(300, 220), QPointF(0, 0));
    // The circle's box, drawn at the device's resolution, is not made of blocks of
    // the ratio's size as a picture scaled up would be.
    const QSize box = Image->Canvas().TextExtent(QStringLiteral("○"));
    EXPECT_NEAR(box.height(), BoxHeightAtRatioOne * c.Ratio, 2 * c.Ratio);
    const QPoint corner = Image->WorldToDevice(-5, -5) - QPoint(box.width() / 2, box.height() / 2);
    int unevenBlocks = 0;
    for (int y = corner.y() & ~1; y < corner.y() + box.height(); y += 2) {
      for (int x = corner.x() & ~1; x < corner.x() + box.width(); x += 2) {
        unevenBlocks += At(x, y) != At(x + 1, y) || At(x, y) != At(x, y + 1) || At(x, y) != At(x + 1, y + 1);
      }
    }
    EXPECT_GT(unevenBlocks, 10);
  }
}

TEST_F(BoardRendererTest, EveryOperationLeavesThePenBlack) {
  ColourAllCells(ColorRoad);
  SetKind(3, 4, KindThick);
  const std::pair<const char*, std::function<void()>> operations[] = {
      {"DrawFrame", [&] { Renderer.DrawFrame(); }},
      {"DrawEdge thin", [&] { Renderer.DrawEdge(1, 4); }},
      {"DrawEdge thick", [&] { Renderer.DrawEdge(3, 4); }},
      {"DrawCell", [&] { Renderer.DrawCell(3, 3); }},
      {"DrawCell editing",
       [&] {
         Board->Mode = ModeEditing;
         Renderer.DrawCell(3, 3);
         Board->Mode = ModeIdle;
       }},
      {"DrawBoard", [&] { Renderer.DrawBoard(); }},
  };
  for (const auto& [name, operation] : operations) {
    Image->SetPenColor(clBlue);
    operation();
    EXPECT_EQ(Image->Canvas().PenColor(), clBlack) << name;
  }
}

}  // namespace
