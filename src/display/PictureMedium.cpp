/*
 * Paints a board picture as the painter's calls arrive. Cells are filled at once, while grid
 * lines, thick walls and symbols are collected and drawn by Finish over them, together with the
 * outline. Page clears the page and saves the painter's state, and Finish restores it, so every
 * board painted here starts with Page and ends with Finish.
 */
#include "display/PictureMedium.h"

#include <QFont>
#include <QPainter>

#include "display/BoardPainter.h"
#include "display/Canvas.h"
#include "display/FontSetup.h"

void TPictureMedium::Page() {
  Painter.fillRect(QRect(QPoint(0, 0), PageSize), Qt::white);
  // Saved here and restored at the end of Finish, so the antialiasing and the pens and fonts set
  // later do not outlast the picture.
  Painter.save();
  Painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
}

void TPictureMedium::Outline(int lastI, int lastJ) {
  LastI = lastI;
  LastJ = lastJ;
}

void TPictureMedium::GridLine(int fromI, int fromJ, int toI, int toJ) {
  // A stored line keeps the column as x and the row as y.
  GridLines.emplace_back(fromJ, fromI, toJ, toI);
}

// The outline is drawn whole, over the frame's own sites; a thin edge is the grid's.
void TPictureMedium::Edge(int i, int j, bool thick) {
  // A thin edge is left to the grid, and a thick edge on the frame to the outline. An odd i gives
  // a vertical wall: i = 3, j = 4 runs from lattice (2, 4) to (4, 4).
  if (!thick || i == 0 || j == 0 || i == LastI || j == LastJ) return;
  if (i % 2 != 0)
    Walls.emplace_back(j, i - 1, j, i + 1);
  else
    Walls.emplace_back(j - 1, i, j + 1, i);
}

void TPictureMedium::Cell(int i, int j, const TCellLook& look) {
  // A cell's centre is lattice point (i, j), so its square runs from (i - 1, j - 1) and is two
  // units wide.
  const QRect square(PixelAt(i - 1, j - 1), QSize(2 * Unit, 2 * Unit));
  Painter.fillRect(square, QColor(RgbOf(look.Fill)));
  if (!look.Symbol.isEmpty()) Symbols.emplace_back(square, look.Symbol);
}

// A line through a pixel covers that pixel's row or column, as on screen: its
// centre is the pixel's middle.
void TPictureMedium::DrawLine(const QLine& line) {
  const QPointF middle(0.5, 0.5);
  Painter.drawLine(QPointF(PixelAt(line.y1(), line.x1())) + middle, QPointF(PixelAt(line.y2(), line.x2())) + middle);
}

void TPictureMedium::Finish() {
  Painter.setPen(QPen(Qt::black, TBoardPainter::GridWidth, Qt::SolidLine, Qt::FlatCap));
  for (const QLine& line : GridLines) DrawLine(line);
  Painter.setPen(QPen(Qt::black, TBoardPainter::ThickEdgeWidth, Qt::SolidLine, Qt::SquareCap));
  for (const QLine& wall : Walls) DrawLine(wall);
  Painter.setPen(QPen(Qt::black, TBoardPainter::OutlineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  Painter.setBrush(Qt::NoBrush);
  // The outline runs from lattice point (0, 0) to (LastI, LastJ), offset like the other lines onto
  // pixel middles.
  Painter.drawRect(QRectF(QPointF(PixelAt(0, 0)) + QPointF(0.5, 0.5), QSizeF(Unit * LastJ, Unit * LastI)));

  QFont font(QString::fromLatin1(SymbolFontFamily));
  // The symbol's point size equals the unit, half a cell.
  font.setPointSize(Unit);
  Painter.setFont(font);
  Painter.setPen(QColor(RgbOf(TBoardPainter::SymbolColor)));
  for (const auto& [square, symbol] : Symbols) Painter.drawText(square, Qt::AlignCenter, symbol);
  Painter.restore();
}
