#pragma once
// A scroll bar that reports the end of each scroll: when the user lets go of the
// thumb, an arrow or the page area, after a wheel step and after a choice from its
// context menu. The position already holds the new value by then.

#include <QScrollBar>

class TScrollBar : public QScrollBar {
  Q_OBJECT

 public:
  TScrollBar(Qt::Orientation orientation, QWidget* parent);

 signals:
  void ScrollEnded();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
};
