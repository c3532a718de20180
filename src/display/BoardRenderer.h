#pragma once
// The board on the drawing surface: the board painter's medium for the screen, and
// the redraws the view asks for, the whole board or one site. Lines and cells are
// drawn in world units; a cell is flood-filled up to its lines, so it is painted
// after them. Holds no state of its own.

#include <QPointF>

#include "board/Board.h"
#include "board/Picking.h"
#include "display/BoardMedium.h"
#include "display/DrawingSurface.h"

class TBoardRenderer : private TBoardMedium {
 public:
  // viewCentre: the world point shown at the centre of the drawing area.
  TBoardRenderer(TDrawingSurface& image, const TBoard& board, const QPointF& viewCentre)
      : Image(image), Board(board), ViewCentre(viewCentre) {}

  void DrawFrame();
  void DrawEdge(int i, int j);
  void DrawCell(int i, int j);
  void DrawBoard();

 private:
  void Page() override;
  void Outline(int lastI, int lastJ) override;
  void GridLine(int fromI, int fromJ, int toI, int toJ) override;
  void EraseEdge(int i, int j) override;
  void Edge(int i, int j, bool thick) override;
  void Cell(int i, int j, const TCellLook& look) override;

  TWorldPoint WorldAt(int i, int j) const;
  void FillBoardArea();
  void StrokeEdge(int i, int j, int width);

  TDrawingSurface& Image;
  const TBoard& Board;
  const QPointF& ViewCentre;
};
