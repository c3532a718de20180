#pragma once
// The board display: the drawing surface between the zoom slider on the left and the
// vertical scroll bar on the right, with the horizontal scroll bar underneath. It
// owns the view: the zoom, the world point at the centre of the drawing area and
// that centre's pixel, scrolling by the bars, by the arrow keys and by dragging with
// Ctrl held, and keeping the centre when it is resized; and the keyboard's cell
// cursor, which the view follows. It draws the board it is given and reports the
// other mouse work on the board as world points.

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <span>

#include "board/Board.h"

class QGridLayout;
class QSlider;
class TCellCursor;
class TDrawingSurface;
class TScrollBar;

class TBoardView : public QWidget {
  Q_OBJECT

 public:
  TBoardView(const TBoard& board, QWidget* parent);

  // The surface is created once the window is shown and the drawing area has its
  // size; until then there is nothing to draw on.
  bool HasSurface() const { return Surface != nullptr; }
  void CreateSurface();
  TDrawingSurface* DrawingSurface() const { return Surface; }

  // The frame and grid of a blank board.
  void DrawFrame();
  // Every cell of the room of this cell.
  void DrawRoom(TCellPos cell);
  void DrawCell(TCellPos cell);
  void DrawEdges(std::span<const TLatticePos> edges);
  void DrawBoard();
  // While held, the drawing calls above draw nothing; whoever holds the drawing
  // draws the board once it ends.
  void HoldDrawing(bool held) { DrawingHeld = held; }
  // Shows at once what was drawn since the surface was last painted.
  void RepaintNow();
  // Fits the zoom to the board's size and centres it.
  void FitToWindow();
  // Tab shows the cell cursor and Escape hides it. While it is hidden the arrow
  // keys scroll by a cell, ten with Shift; while it is shown they move it as far,
  // and the view follows it. Ctrl with + or - zooms a step. The board is drawn in
  // full when the key comes up.
  void KeyDown(int key, Qt::KeyboardModifiers modifiers);
  void KeyUp();
  bool CursorShown() const;
  // The cursor's cell, on the board.
  TCellPos CursorCell() const;

  // The surface's place in this widget, and a world point's pixel on it.
  QRect SurfaceArea() const;
  QPoint PixelOf(double wx, double wy) const;
  // Puts the mouse pointer over a world point of the board.
  void PlacePointerAt(double wx, double wy);

  QPointF ViewCentre() const { return Centre; }
  QPoint ScreenCentre() const { return CentrePixel; }
  bool ViewDragging() const { return Dragging; }
  bool KeyScrolling() const { return KeyScrolled; }
  // Moves the view centre to a world point, kept within the board; only the frame
  // is drawn until the gesture ends.
  void ScrollTo(double x, double y);

 signals:
  // The mouse on the board, apart from dragging the view: the button, the pixel on
  // the surface and its world point.
  void Pressed(Qt::MouseButton button, QPointF world);
  void Moved(QPointF world);
  void Released(Qt::MouseButton button, QPoint pixel, QPointF world);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // Over the board: scrolls vertically, with Shift horizontally, with Ctrl zooms
  // around the pointer.
  void wheelEvent(QWheelEvent* event) override;

 private:
  void ZoomChanged();
  void ZoomAround(int steps, QPointF pointer);
  void ScrollBarReleased();
  void UpdateScrollBars();
  // At the cell under the view's centre.
  void ShowCursor();
  void MoveCursor(int rows, int cols);
  // Scrolls as little as brings the cell, and a margin around it where the area has
  // room, into the drawing area.
  void ScrollToShow(TCellPos cell);
  void SurfacePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
  void SurfaceMoved(Qt::KeyboardModifiers modifiers, int x, int y);
  void SurfaceReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);

  const TBoard& Board;
  QGridLayout* Grid = nullptr;
  QSlider* ZoomSlider = nullptr;
  TScrollBar* VerticalScrollBar = nullptr;
  TScrollBar* HorizontalScrollBar = nullptr;
  TDrawingSurface* Surface = nullptr;
  TCellCursor* Cursor = nullptr;

  QPointF Centre{0, 0};
  QPoint CentrePixel{0, 0};
  bool Dragging = false;
  int32_t DragX = 0;
  int32_t DragY = 0;
  bool KeyScrolled = false;
  bool DrawingHeld = false;
  // What the wheel turned that has not yet made a whole scroll-bar step or zoom step.
  QPointF WheelScrollRest{0, 0};
  double WheelZoomRest = 0;
};
