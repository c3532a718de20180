#include "display/BoardExport.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>

#include "display/BoardRenderer.h"
#include "display/Canvas.h"
#include "display/FontSetup.h"

namespace {

int UnitOf(int cellSize) { return std::max(cellSize, 4) / 2; }

bool WritePng(const TBoard& board, int cellSize, const QString& title, const QString& file) {
  QImage picture(BoardPictureSize(board, cellSize), QImage::Format_RGB32);
  picture.fill(Qt::white);
  picture.setText(QStringLiteral("Title"), title);
  QPainter painter(&picture);
  PaintBoardPicture(painter, board, cellSize);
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
  if (!painter.begin(&svg)) return false;
  painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  PaintBoardPicture(painter, board, cellSize);
  return painter.end();
}

}  // namespace

const std::array<TPictureFormat, 2> PictureFormats = {{
    {"PNG", "png", WritePng},
    {"SVG", "svg", WriteSvg},
}};

QSize BoardPictureSize(const TBoard& board, int cellSize) {
  const int unit = UnitOf(cellSize);
  return QSize(2 * unit * (board.ColCount + 1), 2 * unit * (board.RowCount + 1));
}

void PaintBoardPicture(QPainter& painter, const TBoard& board, int cellSize) {
  const int unit = UnitOf(cellSize);
  const int cell = 2 * unit;
  painter.save();
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  // The pixel of a lattice point, from the board's top left corner half a cell in.
  auto pixel = [&](int latticeRow, int latticeCol) { return QPoint(unit + latticeCol * unit, unit + latticeRow * unit); };
  // A line through a pixel covers that pixel's row or column, as on screen: its
  // centre is the pixel's middle.
  auto line = [&](int fromRow, int fromCol, int toRow, int toCol) {
    const QPointF middle(0.5, 0.5);
    painter.drawLine(QPointF(pixel(fromRow, fromCol)) + middle, QPointF(pixel(toRow, toCol)) + middle);
  };

  for (int r = 1; r <= board.RowCount; ++r)
    for (int c = 1; c <= board.ColCount; ++c)
      painter.fillRect(QRect(pixel(2 * r - 2, 2 * c - 2), QSize(cell, cell)),
                       QColor(RgbOf(TBoardRenderer::RoomColor(board.RoomOf(r, c).Color))));

  painter.setPen(QPen(Qt::black, TBoardRenderer::GridWidth, Qt::SolidLine, Qt::FlatCap));
  for (int d = 1; d < board.RowCount; ++d) line(2 * d, 0, 2 * d, 2 * board.ColCount);
  for (int e = 1; e < board.ColCount; ++e) line(0, 2 * e, 2 * board.RowCount, 2 * e);
  painter.setPen(QPen(Qt::black, TBoardRenderer::ThickEdgeWidth, Qt::SolidLine, Qt::SquareCap));
  for (int i = 1; i < 2 * board.RowCount; ++i)
    for (int j = 1; j < 2 * board.ColCount; ++j) {
      if ((i + j) % 2 == 0 || board.Lattice(i, j).Kind != KindThick) continue;
      if (i % 2 != 0)
        line(i - 1, j, i + 1, j);
      else
        line(i, j - 1, i, j + 1);
    }
  painter.setPen(QPen(Qt::black, TBoardRenderer::OutlineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(QPointF(pixel(0, 0)) + QPointF(0.5, 0.5),
                          QSizeF(cell * board.ColCount, cell * board.RowCount)));

  QFont font(QString::fromLatin1(SymbolFontFamily));
  font.setPointSize(unit);
  painter.setFont(font);
  painter.setPen(QColor(RgbOf(clBlue)));
  for (int r = 1; r <= board.RowCount; ++r)
    for (int c = 1; c <= board.ColCount; ++c) {
      const QString symbol = TBoardRenderer::SymbolText(board.Cell(r, c).Mark);
      if (!symbol.isEmpty())
        painter.drawText(QRect(pixel(2 * r - 2, 2 * c - 2), QSize(cell, cell)), Qt::AlignCenter, symbol);
    }
  painter.restore();
}
