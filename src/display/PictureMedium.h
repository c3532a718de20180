#pragma once
// The board painter's medium for a picture in a file: a QPainter on a white page,
// half a cell of margin around the board, antialiased. A cell is filled as its
// whole square, so the cells go down first and the lines, walls, outline and
// symbols over them when the painter is done (Finish), each layer in the order the
// painter gave it.
//
// Lines lie on whole pixels (an odd-width line is centred on a pixel's middle), so
// that a vector picture shown at its own size is as crisp as the raster one.

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <utility>
#include <vector>

#include "display/BoardMedium.h"

class QPainter;

class TPictureMedium : public TBoardMedium {
 public:
  // unit: pixels per lattice step, half a cell; page: the picture's size.
  TPictureMedium(QPainter& painter, int unit, QSize page) : Painter(painter), Unit(unit), PageSize(page) {}

  void Page() override;
  void Outline(int lastI, int lastJ) override;
  void GridLine(int fromI, int fromJ, int toI, int toJ) override;
  void EraseEdge(int, int) override {}  // a picture is painted once
  void Edge(int i, int j, bool thick) override;
  void Cell(int i, int j, const TCellLook& look) override;
  // Lays down the layers above the cells.
  void Finish();

 private:
  QPoint PixelAt(int i, int j) const { return QPoint(Unit + j * Unit, Unit + i * Unit); }
  void DrawLine(const QLine& line);

  QPainter& Painter;
  int Unit;
  QSize PageSize;
  int LastI = 0;
  int LastJ = 0;
  std::vector<QLine> GridLines;  // from lattice point to lattice point
  std::vector<QLine> Walls;
  std::vector<std::pair<QRect, QString>> Symbols;
};
