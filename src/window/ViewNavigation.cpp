// The view: zoom, scroll position and the drawing surface's place in the window.
// The surface's matrix is the one set up here (x to the right, y downwards, no
// shear or translation), so origins follow from Unit directly.

#include <QGridLayout>
#include <QSlider>
#include <algorithm>

#include "base/Rounding.h"
#include "display/MyImage.h"
#include "window/FormMain.h"
#include "window/Panel.h"
#include "window/ScrollBar.h"

void TFormMain::FormResize() {
  if (!Image) {
    CreateSurface();
    return;
  }
  const QPoint wasAtCentre = Image->WorldToScreen(ViewCentre.x(), ViewCentre.y());
  ScreenCentre = QPoint(Image->width() / 2, Image->height() / 2);
  Image->MoveOrigin(ScreenCentre.x() - wasAtCentre.x(), ScreenCentre.y() - wasAtCentre.y());
  UpdateScrollBars();
  DrawBoard();
}

void TFormMain::CreateSurface() {
  Image = new TMyImage(PanelImage);
  ImageGrid->addWidget(Image, 0, 1);
  Image->show();
  ImageGrid->activate();
  Image->Clear(clWhite);
  Image->SetUnit(20);
  Image->ScaleAxes(1, -1);
  connect(Image, &TMyImage2::MouseDown, this, &TFormMain::ImageMouseDown);
  connect(Image, &TMyImage2::MouseMove, this, &TFormMain::ImageMouseMove);
  connect(Image, &TMyImage2::MouseUp, this, &TFormMain::ImageMouseUp);
  ScreenCentre = QPoint(Image->width() / 2, Image->height() / 2);
  Game->OpenSample();
}

void TFormMain::UpdateScrollBars() {
  ViewCentre = Image->ScreenToWorld(ScreenCentre.x(), ScreenCentre.y());
  ScrollBarTate->setValue(RoundToInt32(ViewCentre.y(), "縦の位置"));
  ScrollBarYoko->setValue(RoundToInt32(ViewCentre.x(), "横の位置"));
}

void TFormMain::ScrollTo(double x, double y) {
  const double columns = Game->Board().ColCount;
  const double rows = Game->Board().RowCount;
  x = std::clamp(x, -columns, columns);
  y = std::clamp(y, -rows, rows);
  Image->SetOrigin(RoundToInt32(ScreenCentre.x() - Image->Unit * x, "原点の横位置"),
                   RoundToInt32(ScreenCentre.y() - Image->Unit * y, "原点の縦位置"));
  UpdateScrollBars();
  // The gesture's end draws the full board.
  DrawFrame();
}

void TFormMain::FitToWindow() {
  Image->Clear(clWhite);
  const int rows = Game->Board().RowCount;
  const int columns = Game->Board().ColCount;
  const int byHeight = Image->height() / (2 * rows + 2);
  const int byWidth = Image->width() / (2 * columns + 2);
  ScrollBarTate->setRange(-rows, rows);
  ScrollBarTate->setValue(0);
  ScrollBarYoko->setRange(-columns, columns);
  ScrollBarYoko->setValue(0);
  ViewCentre = QPointF(0, 0);
  // The track bar keeps the zoom within its range and applies it when its
  // position moves; an unchanged zoom is applied here, so that the board is
  // centred either way.
  const int before = TrackBarUnit->value();
  TrackBarUnit->setValue(std::min(byHeight, byWidth));
  if (TrackBarUnit->value() == before) TrackBarUnitChange();
}

void TFormMain::TrackBarUnitChange() {
  Image->SetUnit(TrackBarUnit->value());
  Image->SetFontSize(Image->Unit);
  const QPoint centreNow = Image->WorldToScreen(ViewCentre.x(), ViewCentre.y());
  Image->MoveOrigin(ScreenCentre.x() - centreNow.x(), ScreenCentre.y() - centreNow.y());
  UpdateScrollBars();
  DrawBoard();
}

void TFormMain::ScrollBarTateScroll() {
  // Both bars are read, whichever one the user let go of.
  Image->SetOrigin(ScreenCentre.x() - ScrollBarYoko->value() * Image->Unit,
                   ScreenCentre.y() - ScrollBarTate->value() * Image->Unit);
  UpdateScrollBars();
  DrawBoard();
}

void TFormMain::FormKeyDown(int key, Qt::KeyboardModifiers shift) {
  // One step is one cell, two world units.
  int dx = 0;
  int dy = 0;
  switch (key) {
    case Qt::Key_Left: dx = 2; break;
    case Qt::Key_Right: dx = -2; break;
    case Qt::Key_Up: dy = 2; break;
    case Qt::Key_Down: dy = -2; break;
    default: break;
  }
  if (shift & Qt::ShiftModifier) {
    dx *= 10;
    dy *= 10;
  }
  if (dx != 0 || dy != 0) {
    ScrollTo(ViewCentre.x() - dx, ViewCentre.y() - dy);
    KeyScrolled = true;
  }
}

void TFormMain::FormKeyUp() {
  if (KeyScrolled) DrawBoard();
  KeyScrolled = false;
}

void TFormMain::StartViewDrag(int32_t x, int32_t y) {
  Dragging = true;
  DragX = x;
  DragY = y;
}

void TFormMain::DragView(int32_t x, int32_t y) {
  // The board follows the pointer pixel for pixel until it meets the board's edge.
  ScrollTo(ViewCentre.x() - static_cast<double>(x - DragX) / Image->Unit,
           ViewCentre.y() - static_cast<double>(y - DragY) / Image->Unit);
  DragX = x;
  DragY = y;
}

void TFormMain::EndViewDrag() {
  Dragging = false;
  DrawBoard();
}
