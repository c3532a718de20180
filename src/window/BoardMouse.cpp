// The mouse on the board. A press with Ctrl held starts a view drag in every mode
// and with every button; the drag owns the pointer's moves and the release that
// ends it. Everything else is the business of the current mode.

#include "window/FormMain.h"

void TFormMain::ImageMouseDown(Qt::MouseButton, Qt::KeyboardModifiers shift, int x, int y) {
  if (shift & Qt::ControlModifier) StartViewDrag(x, y);
}

void TFormMain::ImageMouseMove(Qt::KeyboardModifiers, int x, int y) {
  // Letting go of Ctrl does not end a drag; only the button's release does.
  if (Dragging) DragView(x, y);
}

void TFormMain::ImageMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  if (Dragging) EndViewDrag();
}
