// The window on the screen it is given (ctest runs these on screens of several sizes
// and scales): its smallest size leaves room for a title bar, every control of the
// column can be brought into view and clicked, and on a screen tall enough the column
// shows as designed, without a scroll bar.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "FormMainFixture.h"

namespace {
// The title bar of the common desktops with room to spare.
constexpr int TitleBar = 32;
constexpr int ColumnWidth = 134;
}  // namespace

TEST_F(FormMainTest, TheSmallestWindowFitsTheScreenAndEveryControlStaysReachable) {
  const QRect room = Form->screen()->availableGeometry();
  SCOPED_TRACE(testing::Message() << "screen " << room.width() << "x" << room.height() << " at ratio "
                                  << Form->devicePixelRatioF());
  EXPECT_LE(Form->minimumHeight() + TitleBar, room.height());
  EXPECT_LE(Form->minimumWidth(), room.width());
  Form->resize(1, 1);
  ASSERT_EQ(Form->size(), Form->minimumSize());
  auto* column = Find<QScrollArea>("ScrollAreaMain");
  // Tall enough for the column with the taller panel and the size list shown.
  const bool tallScreen = room.height() >= 800;
  for (int item : {0, 1}) {
    SCOPED_TRACE(item == 0 ? "editing" : "solving");
    QTest::mouseClick(Find<TRadioGroup>("RadioGroupMenu")->Item(item), Qt::LeftButton);
    Find<TRadioGroup>("RadioGroupSize")->show();
    QApplication::processEvents();
    const QWidget* panel = Find<QWidget>(item == 0 ? "PanelProblem" : "PanelPuzzle");
    std::vector<QWidget*> controls;
    for (QWidget* control : Find<TPanel>("PanelMain")->findChildren<QWidget*>())
      if (control->isVisibleTo(Form.get()) &&
          (qobject_cast<QAbstractButton*>(control) || qobject_cast<QComboBox*>(control) ||
           qobject_cast<QLineEdit*>(control)))
        controls.push_back(control);
    ASSERT_GT(controls.size(), 10u);
    for (QWidget* control : controls) {
      SCOPED_TRACE(control->objectName().isEmpty() ? control->metaObject()->className()
                                                   : control->objectName().toStdString());
      column->ensureWidgetVisible(control, 0, 0);
      QApplication::processEvents();
      const QRect onForm(control->mapTo(Form.get(), QPoint(0, 0)), control->size());
      EXPECT_TRUE(Form->rect().contains(onForm));
      const QRect onViewport(control->mapTo(column->viewport(), QPoint(0, 0)), control->size());
      EXPECT_TRUE(column->viewport()->rect().contains(onViewport));
      // Nothing lies over it: a click at its centre reaches it.
      QWidget* hit = Form->childAt(onForm.center());
      EXPECT_TRUE(hit == control || control->isAncestorOf(hit));
    }
    EXPECT_TRUE(panel->isVisible());
    const int columnHeight = Find<TPanel>("PanelMain")->minimumHeight();
    if (tallScreen) {
      // As designed: no scroll bar, the column its own width and height.
      EXPECT_LE(columnHeight, column->height());
      EXPECT_FALSE(column->verticalScrollBar()->isVisible());
      EXPECT_EQ(column->width(), ColumnWidth);
    } else if (columnHeight > column->height()) {
      EXPECT_TRUE(column->verticalScrollBar()->isVisible());
      EXPECT_EQ(column->width(), ColumnWidth + column->verticalScrollBar()->width());
    }
    Find<TRadioGroup>("RadioGroupSize")->hide();
  }
}
