/*
 * Writes a board to PNG or SVG files. Each writer sizes the page from the cell size and paints
 * through PaintBoardPicture, which drives the shared board painter on a picture medium. Each
 * writer returns whether the file was written. PictureFormats exposes the table of writers to the
 * file dialog.
 */
#include "display/BoardExport.h"

#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>

#include "display/BoardPainter.h"
#include "display/PictureMedium.h"

namespace {

// Halving rounds down: cellSize 9 gives unit 4, a cell of 8 pixels, and any size below 4 gives
// unit 2.
int UnitOf(int cellSize) { return std::max(cellSize, 4) / 2; }

bool WritePng(const TBoard& board, int cellSize, const QString& title, const QString& file) {
  QImage picture(BoardPictureSize(board, cellSize), QImage::Format_RGB32);
  picture.setText(QStringLiteral("Title"), title);
  QPainter painter(&picture);
  PaintBoardPicture(painter, board, cellSize);
  // The painter is ended before saving, so the picture is no longer being painted when it is
  // written.
  painter.end();
  return picture.save(file, "PNG");
}

bool WriteSvg(const TBoard& board, int cellSize, const QString& title, const QString& file) {
  const QSize size = BoardPictureSize(board, cellSize);
  QSvgGenerator svg;
  svg.setFileName(file);
  svg.setTitle(title);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setResolution(96);  // the screen's, so that the symbols' points match the raster picture's
  QPainter painter;
  // begin fails when the file cannot be opened, and this writer then reports false.
  if (!painter.begin(&svg)) return false;
  PaintBoardPicture(painter, board, cellSize);
  return painter.end();
}

constexpr TPictureFormat Formats[] = {
    {"PNG", "png", WritePng},
    {"SVG", "svg", WriteSvg},
};

}  // namespace

const std::span<const TPictureFormat> PictureFormats = Formats;

QSize BoardPictureSize(const TBoard& board, int cellSize) {
  const int unit = UnitOf(cellSize);
  // The extra cell in each direction is the half-cell margin on both sides: 3 columns at unit 4
  // give 2 * 4 * 4 = 32 pixels.
  return QSize(2 * unit * (board.ColCount + 1), 2 * unit * (board.RowCount + 1));
}

void PaintBoardPicture(QPainter& painter, const TBoard& board, int cellSize) {
  TPictureMedium medium(painter, UnitOf(cellSize), BoardPictureSize(board, cellSize));
  TBoardPainter(medium, board).PaintBoard();
  // Finish is called only after the whole board has been painted.
  medium.Finish();
}
