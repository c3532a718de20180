// The board's picture for a file or a list, painted on whatever the page held
// before: a QImage starts with undefined pixels.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <memory>

#include "PixelColour.h"
#include "board/Board.h"
#include "display/BoardExport.h"
#include "display/Canvas.h"

namespace {

TEST(BoardPicture, CoversItsWholePageWhateverThePageHeld) {
  auto board = std::make_unique<TBoard>();
  board->RowCount = 3;
  board->ColCount = 4;
  board->ClearBoard();
  for (int i : {1, 3, 5}) board->Lattice(i, 4).Kind = KindThick;  // between columns 2 and 3
  board->Cell(1, 1).Mark = MarkStart;
  // Columns 1 and 2 are room 1, empty; columns 3 and 4 room 2, road.
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 4; ++c) board->Cell(r, c).Room = c <= 2 ? 1 : 2;
  board->Rooms[2].Color = ColorRoad;
  constexpr int CellSize = 20;
  constexpr int Unit = CellSize / 2;

  QImage picture(BoardPictureSize(*board, CellSize), QImage::Format_RGB32);
  ASSERT_EQ(picture.size(), QSize(5 * CellSize, 4 * CellSize));
  picture.fill(RgbOf(clFuchsia));
  QPainter painter(&picture);
  PaintBoardPicture(painter, *board, CellSize);
  painter.end();

  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      ASSERT_NE(PixelColour(picture, QPoint(x, y)), clFuchsia) << x << ", " << y;
      // The margin, clear of the outline's band on the board's edge.
      const bool inMargin =
          x < Unit - 2 || y < Unit - 2 || x > picture.width() - Unit + 2 || y > picture.height() - Unit + 2;
      if (inMargin) {
        ASSERT_EQ(PixelColour(picture, QPoint(x, y)), clWhite) << x << ", " << y;
      }
    }
  // Cells in their rooms' colours, clear of lines and symbols.
  EXPECT_EQ(PixelColour(picture, QPoint(Unit + 3 * CellSize + 4, Unit + 2 * CellSize + 4)), clRoadYellow);
  EXPECT_EQ(PixelColour(picture, QPoint(Unit + 4, Unit + 2 * CellSize + 4)), clWhite);
}

}  // namespace
