/*
 * Each override lets QScrollBar act first and then emits ScrollEnded, so receivers already read
 * the new value; the bar never takes the keyboard focus.
 */
#include "display/ScrollBar.h"

#include <QMouseEvent>

TScrollBar::TScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {
  setFocusPolicy(Qt::NoFocus);
}

void TScrollBar::mouseReleaseEvent(QMouseEvent* event) {
  QScrollBar::mouseReleaseEvent(event);
  emit ScrollEnded();
}

void TScrollBar::wheelEvent(QWheelEvent* event) {
  QScrollBar::wheelEvent(event);
  emit ScrollEnded();
}

void TScrollBar::contextMenuEvent(QContextMenuEvent* event) {
  QScrollBar::contextMenuEvent(event);
  emit ScrollEnded();
}
