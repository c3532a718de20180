// Moving the view: zoom, scroll bars, arrow keys, Ctrl-drag and resizing, each
// keeping the board where the user expects it, frame-only while moving.

#include <QApplication>
#include <QSlider>
#include <cmath>
#include <cstring>

#include "FormMainFixture.h"
#include "window/RadioGroup.h"
#include "display/ScrollBar.h"

class FormMainViewTest : public FormMainTest {
 protected:
  void ChooseTenByTen() {
    QTest::mouseClick(Find<TRadioGroup>("RadioGroupMenu")->Item(0), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>("ButtonNew"), Qt::LeftButton);
    QTest::mouseClick(Find<TRadioGroup>("RadioGroupSize")->Item(0), Qt::LeftButton);
    ASSERT_EQ(Board().ColCount, 10);
  }

  QWidget* FocusOnTrackBar() {
    Form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    Find<QSlider>("ZoomSlider")->setFocus();
    return QApplication::focusWidget();
  }
};

TEST_F(FormMainViewTest, ZoomKeepsTheViewCentreAndSizesTheSymbols) {
  View().ScrollTo(3, -4);
  const QPointF centre = View().ViewCentre();
  for (int unit : {31, 3, 40, 7}) {
    Find<QSlider>("ZoomSlider")->setValue(unit);
    EXPECT_EQ(Image()->Unit, unit);
    EXPECT_EQ(Image()->Canvas().FontSize(), unit);
    EXPECT_EQ(ScreenOf(centre.x(), centre.y()), View().ScreenCentre());
    EXPECT_NEAR(View().ViewCentre().x(), centre.x(), 0.5 / unit + 1e-9);
    EXPECT_NEAR(View().ViewCentre().y(), centre.y(), 0.5 / unit + 1e-9);
    EXPECT_TRUE(FullBoardShown()) << "zoom " << unit;
  }
  Find<QSlider>("ZoomSlider")->setValue(60);
  EXPECT_EQ(Image()->Unit, 40);
}

TEST_F(FormMainViewTest, FittingAtTheSameZoomStillCentresTheBoard) {
  const int unit = Image()->Unit;
  View().ScrollTo(5, 5);
  GameView().BoardChanged();
  GameView().FitToWindow();
  EXPECT_EQ(Image()->Unit, unit);
  EXPECT_EQ(View().ViewCentre(), QPointF(0, 0));
  EXPECT_EQ(ScreenOf(0, 0), View().ScreenCentre());
  EXPECT_TRUE(FullBoardShown());
}

TEST_F(FormMainViewTest, ScrollBarsMoveTheViewOnlyWhenLetGo) {
  const QPoint centreBefore = ScreenOf(0, 0);
  // Thumb dragged: the position changes, the view waits.
  Find<TScrollBar>("HorizontalScrollBar")->setSliderDown(true);
  Find<TScrollBar>("HorizontalScrollBar")->setSliderPosition(6);
  EXPECT_EQ(Find<TScrollBar>("HorizontalScrollBar")->value(), 6);
  EXPECT_EQ(ScreenOf(0, 0), centreBefore);

  // A click on the lower arrow of the vertical bar and its release.
  Find<TScrollBar>("HorizontalScrollBar")->setSliderDown(false);
  const QRect bar = Find<TScrollBar>("VerticalScrollBar")->rect();
  QTest::mouseClick(Find<TScrollBar>("VerticalScrollBar"), Qt::LeftButton, {}, QPoint(bar.center().x(), bar.bottom() - 3));
  EXPECT_EQ(Find<TScrollBar>("VerticalScrollBar")->value(), 1);
  EXPECT_EQ(View().ViewCentre(), QPointF(6, 1));
  EXPECT_EQ(ScreenOf(6, 1), View().ScreenCentre());
  EXPECT_TRUE(FullBoardShown());

  // The thumb at its upper end: the top outline runs through the centre.
  Find<TScrollBar>("VerticalScrollBar")->setValue(Find<TScrollBar>("VerticalScrollBar")->minimum());
  QTest::mouseRelease(Find<TScrollBar>("VerticalScrollBar"), Qt::LeftButton, {}, bar.center());
  EXPECT_EQ(View().ViewCentre(), QPointF(6, -17));
  EXPECT_EQ(PixelAt(View().ScreenCentre()), 0u) << "on the outline";
}

TEST_F(FormMainViewTest, ShiftArrowStopsAtTheBoardEdge) {
  ChooseTenByTen();
  View().ScrollTo(8, 0);
  ASSERT_EQ(View().ViewCentre(), QPointF(8, 0));
  QWidget* focus = FocusOnTrackBar();
  ASSERT_NE(focus, nullptr);

  QTest::keyClick(focus, Qt::Key_Right, Qt::ShiftModifier);

  EXPECT_EQ(View().ViewCentre(), QPointF(10, 0));
  EXPECT_EQ(Find<TScrollBar>("HorizontalScrollBar")->value(), 10);
  EXPECT_EQ(ScreenOf(10, 0), View().ScreenCentre());
  EXPECT_EQ(PixelAt(View().ScreenCentre()), 0u) << "on the outline";
}

TEST_F(FormMainViewTest, ArrowKeysScrollByCellsFrameOnlyUntilRelease) {
  QWidget* focus = FocusOnTrackBar();
  ASSERT_EQ(focus, Find<QSlider>("ZoomSlider"));
  const int zoom = Find<QSlider>("ZoomSlider")->value();
  struct TCase {
    Qt::Key Key;
    QPointF Centre;
  };
  const TCase cases[] = {{Qt::Key_Left, {-2, 0}}, {Qt::Key_Up, {-2, -2}}, {Qt::Key_Right, {0, -2}},
                         {Qt::Key_Down, {0, 0}}};
  for (const TCase& c : cases) {
    QTest::keyPress(focus, c.Key);
    EXPECT_EQ(View().ViewCentre(), c.Centre);
    EXPECT_TRUE(View().KeyScrolling());
    EXPECT_TRUE(OnlyFrameShown()) << "only the frame while the key is down";
    QTest::keyRelease(focus, c.Key);
    EXPECT_FALSE(View().KeyScrolling());
    EXPECT_TRUE(FullBoardShown());
  }
  // The focused track bar never saw the keys.
  EXPECT_EQ(Find<QSlider>("ZoomSlider")->value(), zoom);
}

TEST_F(FormMainViewTest, EveryKeyIsConsumedAndOnlyArrowsScroll) {
  QWidget* focus = FocusOnTrackBar();
  ASSERT_EQ(focus, Find<QSlider>("ZoomSlider"));
  const int zoom = Find<QSlider>("ZoomSlider")->value();
  for (Qt::Key key : {Qt::Key_PageUp, Qt::Key_End, Qt::Key_Home, Qt::Key_A}) {
    QTest::keyPress(focus, key);
    EXPECT_FALSE(View().KeyScrolling());
    QTest::keyRelease(focus, key);
  }
  EXPECT_EQ(Find<QSlider>("ZoomSlider")->value(), zoom);
  EXPECT_EQ(QApplication::focusWidget(), focus);
  EXPECT_EQ(View().ViewCentre(), QPointF(0, 0));
  // Tab walks no chain of controls: it shows the board's cell cursor, which takes the focus.
  QTest::keyPress(focus, Qt::Key_Tab);
  EXPECT_FALSE(View().KeyScrolling());
  QTest::keyRelease(focus, Qt::Key_Tab);
  EXPECT_EQ(Find<QSlider>("ZoomSlider")->value(), zoom);
  EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>("CellCursor"));
  EXPECT_EQ(View().ViewCentre(), QPointF(0, 0));
}

TEST_F(FormMainViewTest, CtrlDragMovesTheBoardWithThePointer) {
  const int unit = Image()->Unit;
  const QPoint start = View().ScreenCentre();
  QTest::mousePress(Image(), Qt::LeftButton, Qt::ControlModifier, start);
  EXPECT_TRUE(View().ViewDragging());

  const QPoint step = start + QPoint(3 * unit, -2 * unit);
  QTest::mouseEvent(QTest::MouseMove, Image(), Qt::NoButton, Qt::ControlModifier, step);
  EXPECT_NEAR(View().ViewCentre().x(), -3, 1e-9);
  EXPECT_NEAR(View().ViewCentre().y(), 2, 1e-9);
  EXPECT_TRUE(OnlyFrameShown()) << "only the frame while dragging";

  // Ctrl let go: the drag goes on until the button is released.
  QTest::mouseEvent(QTest::MouseMove, Image(), Qt::NoButton, Qt::NoModifier, step + QPoint(unit, 0));
  EXPECT_NEAR(View().ViewCentre().x(), -4, 1e-9);
  QTest::mouseRelease(Image(), Qt::LeftButton, Qt::NoModifier, step + QPoint(unit, 0));
  EXPECT_FALSE(View().ViewDragging());
  EXPECT_TRUE(FullBoardShown());
  EXPECT_EQ(Find<TScrollBar>("HorizontalScrollBar")->value(), -4);
  EXPECT_EQ(Find<TScrollBar>("VerticalScrollBar")->value(), 2);

  // Far past the edge: the view stops on the outline.
  QTest::mousePress(Image(), Qt::RightButton, Qt::ControlModifier, start);
  QTest::mouseEvent(QTest::MouseMove, Image(), Qt::NoButton, Qt::ControlModifier, start + QPoint(0, 40 * unit));
  QTest::mouseRelease(Image(), Qt::RightButton, Qt::ControlModifier, start + QPoint(0, 40 * unit));
  EXPECT_EQ(View().ViewCentre(), QPointF(-4, -17));
}

TEST_F(FormMainViewTest, CtrlClickWithoutMovingRedrawsAndChangesNothing) {
  QTest::mouseClick(Find<TRadioGroup>("RadioGroupMenu")->Item(0), Qt::LeftButton);
  const auto before = std::make_unique<TBoard>(Board());
  GameView().BoardCleared();
  QTest::mouseClick(Image(), Qt::LeftButton, Qt::ControlModifier, ScreenOf(-16, -15));
  EXPECT_FALSE(View().ViewDragging());
  EXPECT_TRUE(FullBoardShown());
  EXPECT_EQ(std::memcmp(&Board().Lattice, &before->Lattice, sizeof before->Lattice), 0);
  EXPECT_FALSE(Game().Modified());
}

TEST_F(FormMainViewTest, ResizeKeepsTheCentralWorldPointAtTheCentre) {
  View().ScrollTo(3.5, -4.25);
  GameView().BoardChanged();
  const QPointF centre = View().ViewCentre();
  const QSize smallest = Form->minimumSize();
  for (QSize size : {smallest + QSize(60, 10), smallest + QSize(1, 33), smallest + QSize(120, 91)}) {
    Form->resize(size);
    ASSERT_EQ(Form->size(), size);
    EXPECT_EQ(View().ScreenCentre(), QPoint(Image()->width() / 2, Image()->height() / 2));
    EXPECT_EQ(ScreenOf(centre.x(), centre.y()), View().ScreenCentre());
    EXPECT_TRUE(FullBoardShown());
  }
}

// A window moved to a screen of another density: the picture is drawn again at the
// new ratio, and back at the first ratio it is what it was, pixel for pixel.
TEST_F(FormMainViewTest, AChangeOfPixelRatioRedrawsTheBoardAtTheNewRatio) {
  const QImage before = Picture().copy();
  ASSERT_NE(PixelColour(before, QPoint(0, 0)), clWhite) << "the area around the board";

  Image()->FollowPixelRatio(2);
  ASSERT_EQ(Picture().size(), Image()->size() * 2);
  EXPECT_EQ(PixelAt(QPoint(1, 1)), PixelColour(before, QPoint(0, 0)));
  int thickWalls = 0;
  for (int i = 0; i <= 2 * Board().RowCount; ++i)
    for (int j = 0; j <= 2 * Board().ColCount; ++j) {
      if ((i + j) % 2 == 0 || Board().Lattice(i, j).Kind != KindThick) continue;
      ++thickWalls;
      const TWorldPoint site = WorldOfLattice(i, j, Board().RowCount, Board().ColCount);
      const QPoint middle = Image()->WorldToDevice(site.X, site.Y);
      EXPECT_EQ(PixelAt(middle), clBlack) << i << ", " << j;
    }
  EXPECT_GT(thickWalls, 0);

  // The screen changes back: the event the surface hears takes the widget's own ratio.
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
  QEvent screenChanged(QEvent::DevicePixelRatioChange);
#else
  QEvent screenChanged(QEvent::ScreenChangeInternal);
#endif
  QApplication::sendEvent(Image(), &screenChanged);
  EXPECT_EQ(Image()->PixelRatio(), Image()->devicePixelRatioF());
  EXPECT_TRUE(Picture() == before);
}
