#pragma once
// A panel as the form uses it: a raised (or flat) box with an optional caption
// centred in it, which may hold other controls and reports mouse presses and
// releases on itself.

#include <QLabel>

class TPanel : public QLabel {
  Q_OBJECT

 public:
  enum TBevel { Raised, NoBevel };
  explicit TPanel(QWidget* parent, TBevel bevel = Raised);

 signals:
  void MouseDown(Qt::MouseButton button);
  // Arrives for the release of any button pressed on the panel, wherever the
  // pointer is by then: the panel holds the pointer while a button is down.
  void MouseUp(Qt::MouseButton button);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};
