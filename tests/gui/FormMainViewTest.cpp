// Moving the view: zoom, scroll bars, arrow keys, Ctrl-drag and resizing, each
// keeping the board where the user expects it, frame-only while moving.

#include <QApplication>
#include <QSlider>
#include <cmath>
#include <cstring>

#include "FormMainFixture.h"
#include "window/RadioGroup.h"
#include "window/ScrollBar.h"

class FormMainViewTest : public FormMainTest {
 protected:
  void ChooseTenByTen() {
    QTest::mouseClick(Form->RadioGroupMenu->Item(0), Qt::LeftButton);
    QTest::mouseClick(Form->ButtonNew, Qt::LeftButton);
    QTest::mouseClick(Form->RadioGroupSize->Item(0), Qt::LeftButton);
    ASSERT_EQ(Board().ColCount, 10);
  }

  QWidget* FocusOnTrackBar() {
    Form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    Form->TrackBarUnit->setFocus();
    return QApplication::focusWidget();
  }
};

TEST_F(FormMainViewTest, ZoomKeepsTheViewCentreAndSizesTheSymbols) {
  Form->ScrollTo(3, -4);
  const QPointF centre = Form->ViewCentre;
  for (int unit : {31, 3, 40, 7}) {
    Form->TrackBarUnit->setValue(unit);
    EXPECT_EQ(Form->Image->Unit, unit);
    EXPECT_EQ(Form->Image->Canvas().FontSize(), unit);
    EXPECT_EQ(ScreenOf(centre.x(), centre.y()), Form->ScreenCentre);
    EXPECT_NEAR(Form->ViewCentre.x(), centre.x(), 0.5 / unit + 1e-9);
    EXPECT_NEAR(Form->ViewCentre.y(), centre.y(), 0.5 / unit + 1e-9);
    EXPECT_TRUE(FullBoardShown()) << "zoom " << unit;
  }
  Form->TrackBarUnit->setValue(60);
  EXPECT_EQ(Form->Image->Unit, 40);
}

TEST_F(FormMainViewTest, FittingAtTheSameZoomStillCentresTheBoard) {
  const int unit = Form->Image->Unit;
  Form->ScrollTo(5, 5);
  Form->DrawBoard();
  Form->FitToWindow();
  EXPECT_EQ(Form->Image->Unit, unit);
  EXPECT_EQ(Form->ViewCentre, QPointF(0, 0));
  EXPECT_EQ(ScreenOf(0, 0), Form->ScreenCentre);
  EXPECT_TRUE(FullBoardShown());
}

TEST_F(FormMainViewTest, ScrollBarsMoveTheViewOnlyWhenLetGo) {
  const QPoint centreBefore = ScreenOf(0, 0);
  // Thumb dragged: the position changes, the view waits.
  Form->ScrollBarYoko->setSliderDown(true);
  Form->ScrollBarYoko->setSliderPosition(6);
  EXPECT_EQ(Form->ScrollBarYoko->value(), 6);
  EXPECT_EQ(ScreenOf(0, 0), centreBefore);

  // A click on the lower arrow of the vertical bar and its release.
  Form->ScrollBarYoko->setSliderDown(false);
  const QRect bar = Form->ScrollBarTate->rect();
  QTest::mouseClick(Form->ScrollBarTate, Qt::LeftButton, {}, QPoint(bar.center().x(), bar.bottom() - 3));
  EXPECT_EQ(Form->ScrollBarTate->value(), 1);
  EXPECT_EQ(Form->ViewCentre, QPointF(6, 1));
  EXPECT_EQ(ScreenOf(6, 1), Form->ScreenCentre);
  EXPECT_TRUE(FullBoardShown());

  // The thumb at its upper end: the top outline runs through the centre.
  Form->ScrollBarTate->setValue(Form->ScrollBarTate->minimum());
  QTest::mouseRelease(Form->ScrollBarTate, Qt::LeftButton, {}, bar.center());
  EXPECT_EQ(Form->ViewCentre, QPointF(6, -17));
  EXPECT_EQ(PixelAt(Form->ScreenCentre), 0u) << "on the outline";
}

TEST_F(FormMainViewTest, ShiftArrowStopsAtTheBoardEdge) {
  ChooseTenByTen();
  Form->ScrollTo(8, 0);
  ASSERT_EQ(Form->ViewCentre, QPointF(8, 0));
  QWidget* focus = FocusOnTrackBar();
  ASSERT_NE(focus, nullptr);

  QTest::keyClick(focus, Qt::Key_Right, Qt::ShiftModifier);

  EXPECT_EQ(Form->ViewCentre, QPointF(10, 0));
  EXPECT_EQ(Form->ScrollBarYoko->value(), 10);
  EXPECT_EQ(ScreenOf(10, 0), Form->ScreenCentre);
  EXPECT_EQ(PixelAt(Form->ScreenCentre), 0u) << "on the outline";
}

TEST_F(FormMainViewTest, ArrowKeysScrollByCellsFrameOnlyUntilRelease) {
  QWidget* focus = FocusOnTrackBar();
  ASSERT_EQ(focus, Form->TrackBarUnit);
  const int zoom = Form->TrackBarUnit->value();
  struct TCase {
    Qt::Key Key;
    QPointF Centre;
  };
  const TCase cases[] = {{Qt::Key_Left, {-2, 0}}, {Qt::Key_Up, {-2, -2}}, {Qt::Key_Right, {0, -2}},
                         {Qt::Key_Down, {0, 0}}};
  for (const TCase& c : cases) {
    QTest::keyPress(focus, c.Key);
    EXPECT_EQ(Form->ViewCentre, c.Centre);
    EXPECT_TRUE(Form->KeyScrolled);
    EXPECT_TRUE(OnlyFrameShown()) << "only the frame while the key is down";
    QTest::keyRelease(focus, c.Key);
    EXPECT_FALSE(Form->KeyScrolled);
    EXPECT_TRUE(FullBoardShown());
  }
  // The focused track bar never saw the keys.
  EXPECT_EQ(Form->TrackBarUnit->value(), zoom);
}

TEST_F(FormMainViewTest, EveryKeyIsConsumedAndOnlyArrowsScroll) {
  QWidget* focus = FocusOnTrackBar();
  ASSERT_EQ(focus, Form->TrackBarUnit);
  const int zoom = Form->TrackBarUnit->value();
  for (Qt::Key key : {Qt::Key_PageUp, Qt::Key_End, Qt::Key_Home, Qt::Key_A, Qt::Key_Tab}) {
    QTest::keyPress(focus, key);
    EXPECT_FALSE(Form->KeyScrolled);
    QTest::keyRelease(focus, key);
  }
  EXPECT_EQ(Form->TrackBarUnit->value(), zoom);
  EXPECT_EQ(QApplication::focusWidget(), focus);
  EXPECT_EQ(Form->ViewCentre, QPointF(0, 0));
}

TEST_F(FormMainViewTest, CtrlDragMovesTheBoardWithThePointer) {
  const int unit = Form->Image->Unit;
  const QPoint start = Form->ScreenCentre;
  QTest::mousePress(Form->Image, Qt::LeftButton, Qt::ControlModifier, start);
  EXPECT_TRUE(Form->Dragging);

  const QPoint step = start + QPoint(3 * unit, -2 * unit);
  QTest::mouseEvent(QTest::MouseMove, Form->Image, Qt::NoButton, Qt::ControlModifier, step);
  EXPECT_NEAR(Form->ViewCentre.x(), -3, 1e-9);
  EXPECT_NEAR(Form->ViewCentre.y(), 2, 1e-9);
  EXPECT_TRUE(OnlyFrameShown()) << "only the frame while dragging";

  // Ctrl let go: the drag goes on until the button is released.
  QTest::mouseEvent(QTest::MouseMove, Form->Image, Qt::NoButton, Qt::NoModifier, step + QPoint(unit, 0));
  EXPECT_NEAR(Form->ViewCentre.x(), -4, 1e-9);
  QTest::mouseRelease(Form->Image, Qt::LeftButton, Qt::NoModifier, step + QPoint(unit, 0));
  EXPECT_FALSE(Form->Dragging);
  EXPECT_TRUE(FullBoardShown());
  EXPECT_EQ(Form->ScrollBarYoko->value(), -4);
  EXPECT_EQ(Form->ScrollBarTate->value(), 2);

  // Far past the edge: the view stops on the outline.
  QTest::mousePress(Form->Image, Qt::RightButton, Qt::ControlModifier, start);
  QTest::mouseEvent(QTest::MouseMove, Form->Image, Qt::NoButton, Qt::ControlModifier, start + QPoint(0, 40 * unit));
  QTest::mouseRelease(Form->Image, Qt::RightButton, Qt::ControlModifier, start + QPoint(0, 40 * unit));
  EXPECT_EQ(Form->ViewCentre, QPointF(-4, -17));
}

TEST_F(FormMainViewTest, CtrlClickWithoutMovingRedrawsAndChangesNothing) {
  QTest::mouseClick(Form->RadioGroupMenu->Item(0), Qt::LeftButton);
  const auto before = std::make_unique<TBoard>(Board());
  Form->DrawFrame();
  QTest::mouseClick(Form->Image, Qt::LeftButton, Qt::ControlModifier, ScreenOf(-16, -15));
  EXPECT_FALSE(Form->Dragging);
  EXPECT_TRUE(FullBoardShown());
  EXPECT_EQ(std::memcmp(&Board().Lattice, &before->Lattice, sizeof before->Lattice), 0);
  EXPECT_FALSE(Game().Modified());
}

TEST_F(FormMainViewTest, ResizeKeepsTheCentralWorldPointAtTheCentre) {
  Form->ScrollTo(3.5, -4.25);
  Form->DrawBoard();
  const QPointF centre = Form->ViewCentre;
  for (QSize size : {QSize(700, 500), QSize(641, 433), QSize(760, 590)}) {
    Form->resize(size);
    ASSERT_EQ(Form->size(), size);
    EXPECT_EQ(Form->ScreenCentre, QPoint(Form->Image->width() / 2, Form->Image->height() / 2));
    EXPECT_EQ(ScreenOf(centre.x(), centre.y()), Form->ScreenCentre);
    EXPECT_TRUE(FullBoardShown());
  }
}
