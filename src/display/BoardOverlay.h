#pragma once
// Marks laid over the board without drawing into its picture: cells framed to point
// at them (the room a hint names, the rooms two solutions differ in, the rooms where
// the rules broke down, a ring a click would have closed), or another board (a
// solution) shown in place of the board, drawn by the board's own renderer. A
// transparent child of the drawing surface: it maps cells through the surface's
// world-to-pixel mapping at every paint, so it follows zooming and scrolling, and
// the mouse goes through it to the surface.

#include <QColor>
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "board/Board.h"

class QPainter;
class TDrawingSurface;

class TBoardOverlay : public QWidget {
  Q_OBJECT

 public:
  // MarkReason frames the rooms a hint rests on, beside the hint's own room.
  enum TMarkKind : uint8_t { MarkHint, MarkDiffering, MarkContradiction, MarkRing, MarkReason };

  // board gives the size that cells are mapped with.
  TBoardOverlay(TDrawingSurface& surface, const TBoard& board);

  // Frames the cells (row, column from 1), and the reasons' cells as MarkReason;
  // replaces whatever was shown.
  void ShowCells(TMarkKind kind, std::vector<TCellPos> cells, std::vector<TCellPos> reasons = {});
  // Shows the painted board (of the board's size) instead of the board, under the
  // framed cells, which stay.
  void ShowPainting(std::shared_ptr<const TBoard> painted);
  void Clear();

  bool IsEmpty() const { return Cells.empty() && Reasons.empty() && !Painted; }
  TMarkKind Kind() const { return CellKind; }
  const std::vector<TCellPos>& MarkedCells() const { return Cells; }
  const std::vector<TCellPos>& ReasonCells() const { return Reasons; }
  // Where the cells lie on the screen, as far as the surface shows them: the
  // rectangle around them, empty when none is in sight.
  QRect ScreenArea(const std::vector<TCellPos>& cells) const;
  // Where the board lies on the screen, as far as the surface shows it.
  QRect BoardScreenArea() const;
  // The colour of every cell shown instead of the board's, row by row; empty when
  // the board shows its own.
  std::vector<uint8_t> ShownPainting() const;
  static QColor ColorOf(TMarkKind kind);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The inside of a cell on the surface, clear of its lines (a wall covers two
  // pixels on each side of its line).
  QRect CellArea(int row, int col) const;
  void FrameCells(QPainter& painter, const std::vector<TCellPos>& cells, TMarkKind kind) const;
  // The painted board as the surface would show it now; drawn again only when the
  // view moved.
  const QImage& PaintedPicture();

  TDrawingSurface& Surface;
  const TBoard& Board;
  TMarkKind CellKind = MarkHint;
  std::vector<TCellPos> Cells;
  std::vector<TCellPos> Reasons;
  std::shared_ptr<const TBoard> Painted;
  QImage PaintedImage;
  // Where the view stood when PaintedImage was drawn.
  QRect PaintedView;
  int PaintedUnit = 0;
  qreal PaintedRatio = 0;
};
