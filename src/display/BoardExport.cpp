#include "display/BoardExport.h"

#include <QFont>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>

#include "display/BoardRenderer.h"
#include "display/Canvas.h"
#include "display/DrawingSurface.h"
#include "display/FontSetup.h"

namespace {

int UnitOf(int cellSize) { return std::max(cellSize, 4) / 2; }

QSize PictureSize(const TBoard& board, int unit) {
  // Half a cell of margin on every side.
  return QSize(2 * unit * (board.ColCount + 1), 2 * unit * (board.RowCount + 1));
}

}  // namespace

QImage DrawBoardPicture(const TBoard& board, int cellSize) {
  const int unit = UnitOf(cellSize);
  const QSize size = PictureSize(board, unit);
  // The surface takes its holder's size; neither is ever shown.
  QWidget holder;
  holder.resize(size);
  TDrawingSurface surface(&holder);
  // A picture's pixels are its own, whatever the density of the screen.
  surface.SetPixelRatio(1);
  surface.SetOrigin(size.width() / 2, size.height() / 2);
  surface.SetUnit(unit);
  surface.ScaleAxes(1, -1);
  surface.SetFontSize(unit);
  TBoardRenderer(surface, board, QPointF(0, 0)).DrawBoard();
  // The renderer's background around the board becomes the page's white.
  const QPointF corner = surface.ScreenToWorld(0, 0);
  surface.SetBrushColor(clWhite);
  surface.FloodFill(0, corner.x(), corner.y());
  return surface.Picture().copy(QRect(QPoint(0, 0), size));
}

bool WriteBoardPng(const TBoard& board, int cellSize, const QString& file) {
  return DrawBoardPicture(board, cellSize).save(file, "PNG");
}

bool WriteBoardSvg(const TBoard& board, int cellSize, const QString& file) {
  const int unit = UnitOf(cellSize);
  const QSize size = PictureSize(board, unit);
  QSvgGenerator svg;
  svg.setFileName(file);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setResolution(96);  // the screen's, so that the symbols' points match the picture's
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  // World units from the top left corner of the board.
  const double cell = 2.0 * unit;
  const QPointF origin(unit, unit);
  auto at = [&](int latticeRow, int latticeCol) {
    return origin + QPointF(latticeCol * unit, latticeRow * unit);
  };
  for (int r = 1; r <= board.RowCount; ++r)
    for (int c = 1; c <= board.ColCount; ++c)
      painter.fillRect(QRectF(at(2 * r - 2, 2 * c - 2), QSizeF(cell, cell)),
                       QColor(RgbOf(TBoardRenderer::RoomColor(board.RoomOf(r, c).Color))));

  painter.setPen(QPen(Qt::black, TBoardRenderer::GridWidth, Qt::SolidLine, Qt::FlatCap));
  for (int d = 1; d < board.RowCount; ++d) painter.drawLine(at(2 * d, 0), at(2 * d, 2 * board.ColCount));
  for (int e = 1; e < board.ColCount; ++e) painter.drawLine(at(0, 2 * e), at(2 * board.RowCount, 2 * e));
  painter.setPen(QPen(Qt::black, TBoardRenderer::ThickEdgeWidth, Qt::SolidLine, Qt::SquareCap));
  for (int i = 1; i < 2 * board.RowCount; ++i)
    for (int j = 1; j < 2 * board.ColCount; ++j) {
      if ((i + j) % 2 == 0 || board.Lattice(i, j).Kind != KindThick) continue;
      if (i % 2 != 0)
        painter.drawLine(at(i - 1, j), at(i + 1, j));
      else
        painter.drawLine(at(i, j - 1), at(i, j + 1));
    }
  painter.setPen(QPen(Qt::black, TBoardRenderer::OutlineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawRect(QRectF(at(0, 0), at(2 * board.RowCount, 2 * board.ColCount)));

  QFont font(QString::fromLatin1(SymbolFontFamily));
  font.setPointSize(unit);
  painter.setFont(font);
  painter.setPen(QColor(RgbOf(clBlue)));
  for (int r = 1; r <= board.RowCount; ++r)
    for (int c = 1; c <= board.ColCount; ++c) {
      const QString symbol = TBoardRenderer::SymbolText(board.Cell(r, c).Mark);
      if (!symbol.isEmpty())
        painter.drawText(QRectF(at(2 * r - 2, 2 * c - 2), QSizeF(cell, cell)), Qt::AlignCenter, symbol);
    }
  return painter.end();
}
