// The mouse on the board. A press with Ctrl held starts a view drag in every mode
// and with every button; the drag owns the pointer's moves and the release that
// ends it. Everything else is the business of the current mode.

#include "display/MyImage.h"
#include "window/FormMain.h"

void TFormMain::ImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  if (shift & Qt::ControlModifier) {
    StartViewDrag(x, y);
    return;
  }
  const QPointF world = Image->ScreenToWorld(x, y);
  if (Game->Board.Mode == ModeEditing && button == Qt::LeftButton) Game->StartWallRun(world.x(), world.y());
}

void TFormMain::ImageMouseMove(Qt::KeyboardModifiers, int x, int y) {
  // Letting go of Ctrl does not end a drag; only the button's release does.
  if (Dragging) {
    DragView(x, y);
    return;
  }
  // A wall run is under way only in editing mode; without one the move is ignored.
  const QPointF world = Image->ScreenToWorld(x, y);
  Game->ExtendWallRun(world.x(), world.y());
}

void TFormMain::ImageMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
  if (Dragging) {
    EndViewDrag();
    return;
  }
  const QPointF world = Image->ScreenToWorld(x, y);
  if (Game->Board.Mode == ModeEditing)
    EditingMouseUp(button, x, y, world);
  else if (Game->Board.Mode == ModeSolving)
    SolvingMouseUp(button, world);
}
