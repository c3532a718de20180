#pragma once
// Draws the board on the drawing surface: background, board area, grid, walls,
// cells in their room colours and symbols. Holds no state of its own.

#include <QPointF>
#include <QString>
#include <cstdint>

#include "board/Board.h"
#include "board/Picking.h"
#include "display/DrawingSurface.h"

class TBoardRenderer {
 public:
  // viewCentre: the world point shown at the centre of the drawing area.
  TBoardRenderer(TDrawingSurface& image, const TBoard& board, const QPointF& viewCentre)
      : Image(image), Board(board), ViewCentre(viewCentre) {}

  // Line widths in pixels, for whoever draws the board as the renderer does.
  static constexpr int OutlineWidth = 5;
  static constexpr int GridWidth = 1;
  static constexpr int ThickEdgeWidth = 5;

  // The colour a room of the given TRoomColor is drawn in.
  static TColor RoomColor(uint8_t color);
  // The text a cell's mark is written as; empty for no mark.
  static QString SymbolText(uint8_t mark);

  void DrawFrame();
  void DrawEdge(int i, int j);
  void DrawCell(int i, int j);
  void DrawBoard();

 private:
  TWorldPoint WorldAt(int i, int j) const;
  void FillBoardArea();
  void StrokeEdge(int i, int j, int width);
  void RestoreLinesAtEnds(int i, int j);
  bool IsOnBoard(int i, int j) const;
  bool IsOnFrame(int i, int j) const;

  TDrawingSurface& Image;
  const TBoard& Board;
  const QPointF& ViewCentre;
};
