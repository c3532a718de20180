/*
 * A centred, background-filled label that may draw a one-pixel raised frame and turns mouse
 * presses and releases on itself into signals carrying the button.
 */
#include "window/Panel.h"

#include <QMouseEvent>

TPanel::TPanel(QWidget* parent, TBevel bevel) : QLabel(parent) {
  setAlignment(Qt::AlignCenter);
  setAutoFillBackground(true);
  if (bevel == Raised) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
  }
}

void TPanel::mousePressEvent(QMouseEvent* event) {
  event->accept();
  emit MouseDown(event->button());
}

void TPanel::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  emit MouseUp(event->button());
}
