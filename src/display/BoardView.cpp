#include "display/BoardView.h"

#include <QApplication>
#include <QCursor>
#include <QGridLayout>
#include <QPalette>
#include <QSlider>
#include <QWheelEvent>
#include <algorithm>

#include "base/Rounding.h"
#include "board/Picking.h"
#include "display/BoardRenderer.h"
#include "display/CellCursor.h"
#include "display/DrawingSurface.h"
#include "display/ScrollBar.h"

// The surface's matrix is the one set up here (x to the right, y downwards, no shear
// or translation), so origins follow from Unit directly.

TBoardView::TBoardView(const TBoard& board, QWidget* parent) : QWidget(parent), Board(board) {
  setObjectName(QStringLiteral("BoardView"));
  // The window's yellow text colour must not reach the bars' arrows or the slider:
  // these keep the style's own colours.
  QPalette styleColours = QApplication::palette();
  styleColours.setResolveMask(~QPalette::ResolveMask(0));
  setPalette(styleColours);

  Grid = new QGridLayout(this);
  Grid->setContentsMargins(0, 0, 0, 0);
  Grid->setSpacing(0);
  Grid->setColumnStretch(1, 1);
  Grid->setRowStretch(0, 1);

  ZoomSlider = new QSlider(Qt::Vertical, this);
  ZoomSlider->setObjectName(QStringLiteral("ZoomSlider"));
  ZoomSlider->setFixedWidth(33);
  ZoomSlider->setRange(3, 40);
  ZoomSlider->setValue(20);
  ZoomSlider->setPageStep(4);
  ZoomSlider->setTickInterval(1);
  ZoomSlider->setTickPosition(QSlider::TicksLeft);
  ZoomSlider->setInvertedAppearance(true);  // the smallest zoom at the top
  ZoomSlider->setInvertedControls(true);    // so the wheel turned down moves the thumb down
  ZoomSlider->setToolTip(tr("爪を移動すると拡大・縮小します"));

  VerticalScrollBar = new TScrollBar(Qt::Vertical, this);
  VerticalScrollBar->setObjectName(QStringLiteral("VerticalScrollBar"));
  VerticalScrollBar->setFixedWidth(17);
  HorizontalScrollBar = new TScrollBar(Qt::Horizontal, this);
  HorizontalScrollBar->setObjectName(QStringLiteral("HorizontalScrollBar"));
  HorizontalScrollBar->setFixedHeight(17);
  for (TScrollBar* bar : {VerticalScrollBar, HorizontalScrollBar}) {
    bar->setSingleStep(1);
    bar->setPageStep(5);
  }
  // The horizontal bar runs under the slider and the vertical bar; the drawing
  // surface takes the middle cell when it is created.
  Grid->addWidget(ZoomSlider, 0, 0);
  Grid->addWidget(VerticalScrollBar, 0, 2);
  Grid->addWidget(HorizontalScrollBar, 1, 0, 1, 3);

  connect(ZoomSlider, &QSlider::valueChanged, this, &TBoardView::ZoomChanged);
  connect(VerticalScrollBar, &TScrollBar::ScrollEnded, this, &TBoardView::ScrollBarReleased);
  connect(HorizontalScrollBar, &TScrollBar::ScrollEnded, this, &TBoardView::ScrollBarReleased);
}

// The surface is made at the size its cell of the grid gives it, so that its image
// is made once and no larger than what it shows.
void TBoardView::CreateSurface() {
  Grid->activate();
  Surface = new TDrawingSurface(this, Grid->cellRect(0, 1));
  Surface->setObjectName(QStringLiteral("DrawingSurface"));
  Grid->addWidget(Surface, 0, 1);
  Surface->show();
  Grid->activate();
  Surface->SetUnit(20);
  Surface->ScaleAxes(1, -1);
  connect(Surface, &TDrawingSurface::MouseDown, this, &TBoardView::SurfacePressed);
  connect(Surface, &TDrawingSurface::MouseMove, this, &TBoardView::SurfaceMoved);
  connect(Surface, &TDrawingSurface::MouseUp, this, &TBoardView::SurfaceReleased);
  connect(Surface, &TDrawingSurface::PixelRatioChanged, this, &TBoardView::DrawBoard);
  CentrePixel = QPoint(Surface->width() / 2, Surface->height() / 2);
  Cursor = new TCellCursor(*Surface, Board);
}

// The world point at the centre stays there.
void TBoardView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!Surface) return;
  const QPoint wasAtCentre = Surface->WorldToScreen(Centre.x(), Centre.y());
  CentrePixel = QPoint(Surface->width() / 2, Surface->height() / 2);
  Surface->MoveOrigin(CentrePixel.x() - wasAtCentre.x(), CentrePixel.y() - wasAtCentre.y());
  UpdateScrollBars();
  DrawBoard();
}

void TBoardView::DrawFrame() {
  if (!DrawingHeld) TBoardRenderer(*Surface, Board, Centre).DrawFrame();
}

void TBoardView::DrawRoom(TCellPos cell) {
  if (DrawingHeld) return;
  TBoardRenderer renderer(*Surface, Board, Centre);
  const uint16_t room = Board.Cell(cell.Row, cell.Col).Room;
  Board.ForEachCellOfRoom(room, [&renderer](TCellPos each) {
    const TLatticePos site = LatticeOfCell(each);
    renderer.DrawCell(site.Row, site.Col);
  });
  const TCellPos cursor = Cursor->Cell();
  if (Cursor->isVisible() && Board.Cell(cursor.Row, cursor.Col).Room == room) Cursor->BoardChanged();
}

void TBoardView::DrawCell(TCellPos cell) {
  if (DrawingHeld) return;
  const TLatticePos site = LatticeOfCell(cell);
  TBoardRenderer(*Surface, Board, Centre).DrawCell(site.Row, site.Col);
  if (Cursor->isVisible() && Cursor->Cell() == cell) Cursor->BoardChanged();
}

void TBoardView::DrawEdges(std::span<const TLatticePos> edges) {
  if (DrawingHeld) return;
  TBoardRenderer renderer(*Surface, Board, Centre);
  for (const TLatticePos edge : edges) renderer.DrawEdge(edge.Row, edge.Col);
}

void TBoardView::DrawBoard() {
  if (DrawingHeld) return;
  TBoardRenderer(*Surface, Board, Centre).DrawBoard();
  Cursor->BoardChanged();
}

void TBoardView::RepaintNow() { Surface->RepaintChanges(); }

void TBoardView::UpdateScrollBars() {
  Centre = Surface->ScreenToWorld(CentrePixel.x(), CentrePixel.y());
  VerticalScrollBar->setValue(RoundToInt32(Centre.y(), "縦の位置"));
  HorizontalScrollBar->setValue(RoundToInt32(Centre.x(), "横の位置"));
}

void TBoardView::ScrollTo(double x, double y) {
  const double columns = Board.ColCount;
  const double rows = Board.RowCount;
  x = std::clamp(x, -columns, columns);
  y = std::clamp(y, -rows, rows);
  Surface->SetOrigin(RoundToInt32(CentrePixel.x() - Surface->Unit * x, "原点の横位置"),
                     RoundToInt32(CentrePixel.y() - Surface->Unit * y, "原点の縦位置"));
  UpdateScrollBars();
  // The gesture's end draws the full board.
  DrawFrame();
}

void TBoardView::FitToWindow() {
  Surface->Clear(clWhite);
  const int rows = Board.RowCount;
  const int columns = Board.ColCount;
  const int byHeight = Surface->height() / (2 * rows + 2);
  const int byWidth = Surface->width() / (2 * columns + 2);
  VerticalScrollBar->setRange(-rows, rows);
  VerticalScrollBar->setValue(0);
  HorizontalScrollBar->setRange(-columns, columns);
  HorizontalScrollBar->setValue(0);
  Centre = QPointF(0, 0);
  // The slider keeps the zoom within its range and applies it when its position
  // moves; an unchanged zoom is applied here, so that the board is centred either way.
  const int before = ZoomSlider->value();
  ZoomSlider->setValue(std::min(byHeight, byWidth));
  if (ZoomSlider->value() == before) ZoomChanged();
}

void TBoardView::ZoomChanged() {
  Surface->SetUnit(ZoomSlider->value());
  Surface->SetFontSize(Surface->Unit);
  const QPoint centreNow = Surface->WorldToScreen(Centre.x(), Centre.y());
  Surface->MoveOrigin(CentrePixel.x() - centreNow.x(), CentrePixel.y() - centreNow.y());
  UpdateScrollBars();
  DrawBoard();
}

// A wheel's notch scrolls as many scroll-bar steps as the desktop scrolls lines; a
// touchpad's pixels move the board as many pixels. Either goes through the scroll
// bars, so their positions follow.
void TBoardView::wheelEvent(QWheelEvent* event) {
  // A wheel the slider or a bar did not take, at the end of its range, stops here.
  event->accept();
  if (!Surface || !Surface->geometry().contains(event->position().toPoint())) return;
  const QPoint angle = event->angleDelta();
  if (event->modifiers() & Qt::ControlModifier) {
    WheelZoomRest += (angle.y() != 0 ? angle.y() : angle.x()) / 120.0;
    const int steps = static_cast<int>(WheelZoomRest);
    WheelZoomRest -= steps;
    if (steps != 0) ZoomAround(steps, event->position() - QPointF(Surface->pos()));
    return;
  }
  QPointF turned = event->pixelDelta().isNull()
                       ? QPointF(angle) / 120.0 * QApplication::wheelScrollLines()
                       : QPointF(event->pixelDelta()) / Surface->Unit;
  if (event->modifiers() & Qt::ShiftModifier) turned = QPointF(turned.y() != 0 ? turned.y() : turned.x(), 0);
  // Turned away from the user, the wheel shows what lies above: the bar goes back.
  WheelScrollRest -= turned;
  const int dx = static_cast<int>(WheelScrollRest.x());
  const int dy = static_cast<int>(WheelScrollRest.y());
  WheelScrollRest -= QPointF(dx, dy);
  if (dx == 0 && dy == 0) return;
  HorizontalScrollBar->setValue(HorizontalScrollBar->value() + dx);
  VerticalScrollBar->setValue(VerticalScrollBar->value() + dy);
  ScrollBarReleased();
}

// The zoom goes through the slider. The view centre is first moved to where it must
// be for the world point under the pointer to stay there at the new zoom; the
// slider's change then keeps that centre at the centre of the drawing area.
void TBoardView::ZoomAround(int steps, QPointF pointer) {
  const int unit = std::clamp(ZoomSlider->value() + steps, ZoomSlider->minimum(), ZoomSlider->maximum());
  if (unit == ZoomSlider->value()) return;
  const QPointF underPointer = Surface->ScreenToWorld(RoundToInt32(pointer.x(), "横の位置"),
                                                      RoundToInt32(pointer.y(), "縦の位置"));
  const QPointF centre = underPointer - (pointer - QPointF(CentrePixel)) / unit;
  Centre = QPointF(std::clamp(centre.x(), -static_cast<double>(Board.ColCount), static_cast<double>(Board.ColCount)),
                   std::clamp(centre.y(), -static_cast<double>(Board.RowCount), static_cast<double>(Board.RowCount)));
  ZoomSlider->setValue(unit);
}

void TBoardView::ScrollBarReleased() {
  // Both bars are read, whichever one the user let go of.
  Surface->SetOrigin(CentrePixel.x() - HorizontalScrollBar->value() * Surface->Unit,
                     CentrePixel.y() - VerticalScrollBar->value() * Surface->Unit);
  UpdateScrollBars();
  DrawBoard();
}

void TBoardView::KeyDown(int key, Qt::KeyboardModifiers modifiers) {
  if (key == Qt::Key_Tab && modifiers == Qt::NoModifier) {
    ShowCursor();
    return;
  }
  if (key == Qt::Key_Escape) {
    Cursor->clearFocus();
    Cursor->hide();
    return;
  }
  // Ctrl with + or - zooms a step as the wheel does, around the centre of the drawing
  // area; the cursor stays in view.
  if ((modifiers & Qt::ControlModifier) && (key == Qt::Key_Plus || key == Qt::Key_Equal || key == Qt::Key_Minus)) {
    ZoomAround(key == Qt::Key_Minus ? -1 : 1, QPointF(CentrePixel));
    if (Cursor->isVisible()) ScrollToShow(Cursor->Cell());
    return;
  }
  int cols = 0;
  int rows = 0;
  switch (key) {
    case Qt::Key_Left: cols = -1; break;
    case Qt::Key_Right: cols = 1; break;
    case Qt::Key_Up: rows = -1; break;
    case Qt::Key_Down: rows = 1; break;
    default: return;
  }
  if (modifiers & Qt::ShiftModifier) {
    cols *= 10;
    rows *= 10;
  }
  if (Cursor->isVisible()) {
    MoveCursor(rows, cols);
    return;
  }
  // One cell is two world units.
  ScrollTo(Centre.x() + 2 * cols, Centre.y() + 2 * rows);
  KeyScrolled = true;
}

bool TBoardView::CursorShown() const { return Cursor != nullptr && Cursor->isVisible(); }

TCellPos TBoardView::CursorCell() const { return Cursor->Cell(); }

void TBoardView::ShowCursor() {
  if (Cursor->isVisible()) return;
  const TLatticePos cell = PickCell(Centre.x(), Centre.y(), Board.RowCount, Board.ColCount);
  Cursor->MoveTo(cell.Row, cell.Col);
  Cursor->show();
  // Above the engine's marks, which may cover the whole board.
  Cursor->raise();
  Cursor->setFocus(Qt::TabFocusReason);
  ScrollToShow(Cursor->Cell());
}

void TBoardView::MoveCursor(int rows, int cols) {
  const TCellPos from = Cursor->Cell();
  Cursor->MoveTo(from.Row + rows, from.Col + cols);
  ScrollToShow(Cursor->Cell());
}

void TBoardView::ScrollToShow(TCellPos cell) {
  const TWorldPoint centre = WorldOfCell(cell.Row, cell.Col, Board.RowCount, Board.ColCount);
  const auto shift = [](double low, double high, double viewLow, double viewHigh) {
    if (high - low > viewHigh - viewLow) return (low + high - viewLow - viewHigh) / 2;
    if (low < viewLow) return low - viewLow;
    if (high > viewHigh) return high - viewHigh;
    return 0.0;
  };
  const QPointF topLeft = Surface->ScreenToWorld(0, 0);
  const QPointF bottomRight = Surface->ScreenToWorld(Surface->width(), Surface->height());
  // A cell of margin; an area too small for it centres the cell.
  const double margin = 2;
  const double dx = shift(centre.X - 1 - margin, centre.X + 1 + margin, topLeft.x(), bottomRight.x());
  const double dy = shift(centre.Y - 1 - margin, centre.Y + 1 + margin, topLeft.y(), bottomRight.y());
  if (dx == 0 && dy == 0) return;
  ScrollTo(Centre.x() + dx, Centre.y() + dy);
  KeyScrolled = true;
}

void TBoardView::KeyUp() {
  if (KeyScrolled) DrawBoard();
  KeyScrolled = false;
}

QRect TBoardView::SurfaceArea() const { return Surface->geometry(); }

QPoint TBoardView::PixelOf(double wx, double wy) const { return Surface->WorldToScreen(wx, wy); }

void TBoardView::PlacePointerAt(double wx, double wy) { QCursor::setPos(Surface->mapToGlobal(PixelOf(wx, wy))); }

// A press with Ctrl held starts a view drag with every button; the drag owns the
// pointer's moves and the release that ends it.
void TBoardView::SurfacePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y) {
  if (modifiers & Qt::ControlModifier) {
    Dragging = true;
    DragX = x;
    DragY = y;
    return;
  }
  emit Pressed(button, Surface->ScreenToWorld(x, y));
}

void TBoardView::SurfaceMoved(Qt::KeyboardModifiers, int x, int y) {
  // Letting go of Ctrl does not end a drag; only the button's release does.
  if (Dragging) {
    // The board follows the pointer pixel for pixel until it meets the board's edge.
    ScrollTo(Centre.x() - static_cast<double>(x - DragX) / Surface->Unit,
             Centre.y() - static_cast<double>(y - DragY) / Surface->Unit);
    DragX = x;
    DragY = y;
    return;
  }
  emit Moved(Surface->ScreenToWorld(x, y));
}

void TBoardView::SurfaceReleased(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
  if (Dragging) {
    Dragging = false;
    DrawBoard();
    return;
  }
  emit Released(button, QPoint(x, y), Surface->ScreenToWorld(x, y));
}
