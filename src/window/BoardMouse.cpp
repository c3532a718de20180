// The mouse on the board, apart from dragging the view, goes to the game at the
// pointer's world point.

#include "window/FormMain.h"

namespace {

TButton ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return ButtonLeft;
    case Qt::RightButton: return ButtonRight;
    default: return ButtonOther;
  }
}

}  // namespace

void TFormMain::BoardPressed(Qt::MouseButton button, QPointF world) {
  TheGame->PressOnBoard(world.x(), world.y(), ButtonOf(button));
}

void TFormMain::BoardMoved(QPointF world) { TheGame->MoveOnBoard(world.x(), world.y()); }

void TFormMain::BoardReleased(Qt::MouseButton button, QPoint pixel, QPointF world) {
  ReleasePixel = pixel;
  RunReportingFailures([&] { TheGame->ReleaseOnBoard(world.x(), world.y(), ButtonOf(button)); });
}
