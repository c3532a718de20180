// The mouse on the board. A press with Ctrl held starts a view drag in every mode
// and with every button; the drag owns the pointer's moves and the release that
// ends it. Everything else goes to the game at the pointer's world point.

#include "display/MyImage.h"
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

void TFormMain::ImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  if (shift & Qt::ControlModifier) {
    StartViewDrag(x, y);
    return;
  }
  const QPointF world = Image->ScreenToWorld(x, y);
  Game->PressOnBoard(world.x(), world.y(), ButtonOf(button));
}

void TFormMain::ImageMouseMove(Qt::KeyboardModifiers, int x, int y) {
  // Letting go of Ctrl does not end a drag; only the button's release does.
  if (Dragging) {
    DragView(x, y);
    return;
  }
  const QPointF world = Image->ScreenToWorld(x, y);
  Game->MoveOnBoard(world.x(), world.y());
}

void TFormMain::ImageMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
  if (Dragging) {
    EndViewDrag();
    return;
  }
  const QPointF world = Image->ScreenToWorld(x, y);
  ReleasePixel = QPoint(x, y);
  RunReportingFailures([&] { Game->ReleaseOnBoard(world.x(), world.y(), ButtonOf(button)); });
}
