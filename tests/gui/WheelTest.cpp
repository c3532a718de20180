// The mouse wheel over the board and over the zoom slider: scrolling through the
// scroll bars, zooming through the slider around the pointer.

#include <QApplication>
#include <QSlider>
#include <QWheelEvent>
#include <cmath>

#include "FormMainFixture.h"

class WheelTest : public FormMainTest {
 protected:
  // A wheel turned over a pixel of the drawing surface: angle in eighths of a
  // degree (120 a notch), or a touchpad's pixels.
  // The surface leaves the wheel to the board view under it, where the toolkit
  // passes a real wheel's event on; an event sent by a program is not passed on, so
  // it goes to the board view at the same place.
  void Wheel(QPoint pixel, QPoint angle, Qt::KeyboardModifiers modifiers = {}, QPoint pixels = {}) {
    const QPoint place = Image()->mapTo(&View(), pixel);
    QWheelEvent event(QPointF(place), QPointF(View().mapToGlobal(place)), pixels, angle, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&View(), &event);
  }
  TScrollBar* Vertical() { return Find<TScrollBar>("VerticalScrollBar"); }
  TScrollBar* Horizontal() { return Find<TScrollBar>("HorizontalScrollBar"); }
};

TEST_F(WheelTest, ScrollsThroughTheScrollBars) {
  const int lines = QApplication::wheelScrollLines();
  const int unit = Image()->Unit;
  struct Case {
    const char* What;
    QPoint Angle;
    Qt::KeyboardModifiers Modifiers;
    QPoint Pixels;
    QPointF Centre;  // the view centre afterwards, from (0, 0)
  };
  const Case cases[] = {
      {"a notch down", {0, -120}, {}, {}, {0, double(lines)}},
      {"a notch up", {0, 120}, {}, {}, {0, double(-lines)}},
      {"Shift and a notch down: to the right", {0, -120}, Qt::ShiftModifier, {}, {double(lines), 0}},
      {"a sideways wheel", {120, 0}, {}, {}, {double(-lines), 0}},
      {"a touchpad's pixels, two world units each way", {0, -120}, {}, {-2 * unit, -2 * unit}, {2, 2}},
      {"a touchpad's half unit: not yet a step", {0, -10}, {}, {0, -unit / 2}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    GameView().FitToWindow();
    ASSERT_EQ(View().ViewCentre(), QPointF(0, 0));
    Wheel(View().ScreenCentre() + QPoint(30, 20), c.Angle, c.Modifiers, c.Pixels);
    EXPECT_EQ(View().ViewCentre(), c.Centre);
    EXPECT_EQ(Horizontal()->value(), c.Centre.x());
    EXPECT_EQ(Vertical()->value(), c.Centre.y());
    EXPECT_EQ(ScreenOf(c.Centre.x(), c.Centre.y()), View().ScreenCentre());
    EXPECT_EQ(Image()->Unit, unit);
    EXPECT_TRUE(FullBoardShown());
  }
}

TEST_F(WheelTest, ScrollingStopsAtTheBoardsEdge) {
  for (int k = 0; k < 20; ++k) Wheel(View().ScreenCentre(), {0, 120});
  EXPECT_EQ(View().ViewCentre(), QPointF(0, -Board().RowCount));
  EXPECT_EQ(Vertical()->value(), Vertical()->minimum());
}

TEST_F(WheelTest, CtrlZoomsByOneStepKeepingThePointUnderThePointer) {
  View().ScrollTo(3, -2);
  GameView().BoardChanged();
  const QPoint pointer = View().ScreenCentre() + QPoint(70, -45);
  const QPointF world = Image()->ScreenToWorld(pointer.x(), pointer.y());
  const int unit = Image()->Unit;
  struct Step {
    QPoint Angle;
    int Unit;
  };
  const Step steps[] = {{{0, 120}, unit + 1}, {{0, 120}, unit + 2}, {{0, -120}, unit + 1},
                        {{0, 60}, unit + 1},  {{0, 60}, unit + 2}};  // a fine wheel's halves
  for (const Step& s : steps) {
    Wheel(pointer, s.Angle, Qt::ControlModifier);
    EXPECT_EQ(Image()->Unit, s.Unit);
    EXPECT_EQ(Find<QSlider>("ZoomSlider")->value(), s.Unit);
    const QPointF now = Image()->ScreenToWorld(pointer.x(), pointer.y());
    EXPECT_NEAR(now.x(), world.x(), 1.0 / s.Unit) << "unit " << s.Unit;
    EXPECT_NEAR(now.y(), world.y(), 1.0 / s.Unit) << "unit " << s.Unit;
    // The bars follow the view centre.
    EXPECT_EQ(Horizontal()->value(), std::lround(View().ViewCentre().x()));
    EXPECT_EQ(Vertical()->value(), std::lround(View().ViewCentre().y()));
    EXPECT_TRUE(FullBoardShown());
  }
}

TEST_F(WheelTest, CtrlZoomStopsAtTheSlidersEnds) {
  Find<QSlider>("ZoomSlider")->setValue(40);
  const QPointF centre = View().ViewCentre();
  Wheel(View().ScreenCentre() + QPoint(50, 50), {0, 120}, Qt::ControlModifier);
  EXPECT_EQ(Image()->Unit, 40);
  EXPECT_EQ(View().ViewCentre(), centre);
}

// The slider's smallest zoom is at the top: turned down, the wheel moves the thumb
// down as a drag down does, and zooms in.
TEST_F(WheelTest, TheWheelDownOverTheSliderZoomsLikeADragDown) {
  QSlider* slider = Find<QSlider>("ZoomSlider");
  slider->setValue(10);
  const QPoint middle = slider->rect().center();
  QWheelEvent event(QPointF(middle), QPointF(slider->mapToGlobal(middle)), {}, {0, -120}, Qt::NoButton, {},
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(slider, &event);
  EXPECT_GT(slider->value(), 10);
  EXPECT_EQ(Image()->Unit, slider->value());
  // Dragged down, the thumb moves towards the larger values too.
  EXPECT_TRUE(slider->invertedAppearance());

  // At the largest zoom the slider leaves the wheel alone, and the board stays put.
  slider->setValue(slider->maximum());
  const QPointF centre = View().ViewCentre();
  const QPoint place = slider->mapTo(&View(), middle);
  QWheelEvent atTheEnd(QPointF(place), QPointF(View().mapToGlobal(place)), {}, {0, -120}, Qt::NoButton, {},
                       Qt::NoScrollPhase, false);
  QApplication::sendEvent(&View(), &atTheEnd);
  EXPECT_EQ(View().ViewCentre(), centre);
  EXPECT_EQ(slider->value(), slider->maximum());
}
