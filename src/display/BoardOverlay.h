#pragma once
// Marks laid over the board without drawing into its picture: cells framed to point
// at them (the room a hint names, the rooms two solutions differ in, the rooms where
// the rules broke down, a ring a click would have closed), or a whole painting shown
// in place of the board's colours. A transparent child of the drawing surface: it
// maps cells through the surface's world-to-pixel mapping at every paint, so it
// follows zooming and scrolling, and the mouse goes through it to the surface.

#include <QColor>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "board/Board.h"

class TDrawingSurface;

class TBoardOverlay : public QWidget {
  Q_OBJECT

 public:
  enum TMarkKind : uint8_t { MarkHint, MarkDiffering, MarkContradiction, MarkRing };

  // board gives the size that cells are mapped with.
  TBoardOverlay(TDrawingSurface& surface, const TBoard& board);

  // Frames the cells (row, column from 1); replaces whatever was shown.
  void ShowCells(TMarkKind kind, std::vector<TCellPos> cells);
  // Paints every cell in its colour (row by row, a TRoomColor each) under the
  // framed cells, which stay.
  void ShowPainting(std::vector<uint8_t> cellShades);
  void Clear();

  bool IsEmpty() const { return Cells.empty() && Painting.empty(); }
  TMarkKind Kind() const { return CellKind; }
  const std::vector<TCellPos>& MarkedCells() const { return Cells; }
  const std::vector<uint8_t>& ShownPainting() const { return Painting; }
  static QColor ColorOf(TMarkKind kind);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The inside of a cell on the surface, clear of its lines (a wall covers two
  // pixels on each side of its line).
  QRect CellArea(int row, int col) const;

  TDrawingSurface& Surface;
  const TBoard& Board;
  TMarkKind CellKind = MarkHint;
  std::vector<TCellPos> Cells;
  std::vector<uint8_t> Painting;
};
