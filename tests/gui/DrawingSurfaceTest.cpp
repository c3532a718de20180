// The drawing surface on the offscreen platform: world-to-pixel mapping, lines,
// fills, text placement and the pixels that reach the screen.

#include <gtest/gtest.h>

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "base/RangeError.h"
#include "display/DrawingSurface.h"

namespace {

constexpr TColor clRed = 0x0000FF;

// Fills mark what they painted in the alpha byte while they run; it must be 255 again
// afterwards. pixel() hides it for this format, so the rows are read directly.
bool AllOpaque(const QImage& image) {
  // Stops at the first row holding any pixel whose alpha is below 255; a picture with no rows
  // counts as opaque.
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    if (!std::all_of(line, line + image.width(), [](QRgb p) { return qAlpha(p) == 255; })) return false;
  }
  return true;
}

// Each test gets a fresh 600 x 440 owner with a surface built in SetUp. Owner is declared in the
// fixture, so it outlives the test body, and deleting it takes the surface with it.
class DrawingSurfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The size is fixed before the surface is made because a new surface takes its owner's size,
    // as the construction test checks with 601 x 441.
    Owner.setFixedSize(600, 440);
    Image = new TDrawingSurface(&Owner);
  }

  // Coordinates are picture pixels. Only the pixel-ratio test further on makes them differ from
  // widget pixels.
  TColor At(int x, int y) const { return ColorOf(Image->Picture().pixel(x, y)); }

  // The smallest rectangle holding every pixel that is not of the given colour.
  QRect BoundsOfAllBut(TColor background) const {
    // Starts as a null QRect. Uniting a null rectangle with a 1 x 1 one gives that one, so the
    // bounds grow pixel by pixel. A picture all in the background colour returns the null QRect
    // that the Clear test compares with.
    QRect bounds;
    const QImage& picture = Image->Picture();
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        if (ColorOf(picture.pixel(x, y)) != background) bounds |= QRect(x, y, 1, 1);
      }
    }
    return bounds;
  }

  // Pixel axes: one world unit is 20 pixels, y grows downwards, origin at (300, 220).
  void UsePixelGrid() {
    // With these settings world (-9, -9) lands at pixel (300 - 180, 220 - 180) = (120, 40), and
    // world (1, 1) at (320, 240).
    Image->SetUnit(20);
    Image->ScaleAxes(1, -1);
    Image->SetOrigin(300, 220);
  }

  QWidget Owner;
  TDrawingSurface* Image = nullptr;  // owned by Owner
};

// The origin is half the owner's size rounded down: 601 / 2 gives 300 and 441 / 2 gives 220.
TEST_F(DrawingSurfaceTest, ConstructionFillsTheOwnerWithTheOriginAtItsCentre) {
  QWidget oddOwner;
  oddOwner.setFixedSize(601, 441);
  TDrawingSurface image(&oddOwner);
  EXPECT_EQ(image.size(), QSize(601, 441));
  EXPECT_EQ(image.Picture().size(), QSize(601, 441));
  EXPECT_EQ(image.WorldToScreen(0, 0), QPoint(300, 220));
  EXPECT_EQ(image.Unit, 60);
  EXPECT_EQ(image.Canvas().FontSize(), 12);
  const double identity[2][3] = {{1, 0, 0}, {0, 1, 0}};
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 3; ++c) EXPECT_EQ(image.Matrix[r][c], identity[r][c]);
  }
}

TEST_F(DrawingSurfaceTest, WorldToScreenMapsThroughOriginUnitAndMatrix) {
  struct Case {
    int unit, originX, originY;
    bool flipY;
    double x, y;
    QPoint expected;
  };
  // Worked case: unit 60, origin (300, 200), no flip, world (1, 1) gives x = 300 + 60 = 360 and y
  // = 200 - 60 = 140, since unflipped world y points up. For the ties at unit 5, 2.5 becomes 2,
  // 7.5 becomes 8, -2.5 becomes -2 and -7.5 becomes -8.
  const Case cases[] = {
      {60, 300, 200, false, 1, 1, {360, 140}},
      {60, 300, 200, true, 1, 1, {360, 260}},
      // Ties go to the even neighbour.
      {5, 0, 0, false, 0.5, 0, {2, 0}},
      {5, 0, 0, false, 1.5, 0, {8, 0}},
      {5, 0, 0, false, -0.5, 0, {-2, 0}},
      {5, 0, 0, false, -1.5, 0, {-8, 0}},
      {5, 0, 0, false, 0, 0.5, {0, -2}},
      {20, 300, 220, true, -9, -9, {120, 40}},
  };
  for (const Case& c : cases) {
    // Without the reset, the flip from a previous case would stay in the matrix and change the
    // next case.
    Image->ResetMatrix();
    Image->SetUnit(c.unit);
    Image->SetOrigin(c.originX, c.originY);
    if (c.flipY) Image->ScaleAxes(1, -1);
    EXPECT_EQ(Image->WorldToScreen(c.x, c.y), c.expected) << c.x << ", " << c.y;
  }
}

TEST_F(DrawingSurfaceTest, ScaleAxesScalesTheTranslationToo) {
  Image->SetUnit(10);
  Image->SetOrigin(0, 0);
  // Sets a translation of (1, 2) in the matrix before scaling, so the test can see ScaleAxes
  // multiply the translation column as well as the diagonal.
  Image->Matrix[0][2] = 1;
  Image->Matrix[1][2] = 2;
  Image->ScaleAxes(3, -1);
  EXPECT_EQ(Image->Matrix[0][0], 3);
  EXPECT_EQ(Image->Matrix[0][2], 3);
  EXPECT_EQ(Image->Matrix[1][1], -1);
  EXPECT_EQ(Image->Matrix[1][2], -2);
  // x: 10 * (3 * 1 + 3); y: -10 * (-1 * 1 - 2)
  EXPECT_EQ(Image->WorldToScreen(1, 1), QPoint(60, 30));
}

TEST_F(DrawingSurfaceTest, ScreenToWorldInvertsTheMapping) {
  UsePixelGrid();
  // Inverse trace for (310, 215): x = (310 - 300) / 20 = 0.5, and with y flipped, (215 - 220) / 20
  // = -0.25.
  EXPECT_EQ(Image->ScreenToWorld(120, 40), QPointF(-9, -9));
  EXPECT_EQ(Image->ScreenToWorld(310, 215), QPointF(0.5, -0.25));

  // A sheared, translated matrix: every pixel comes back to itself.
  Image->ResetMatrix();
  Image->SetUnit(7);
  Image->Matrix[0][1] = 0.5;
  Image->Matrix[1][0] = -0.25;
  Image->Matrix[0][2] = 3;
  Image->Matrix[1][2] = -1.5;
  // Every pixel has to come back exactly, which only an inverse that accounts for the shear and
  // translation entries as well as unit and origin can give.
  for (const QPoint pixel : {QPoint(0, 0), QPoint(123, 45), QPoint(-77, 301), QPoint(599, 439)}) {
    const QPointF world = Image->ScreenToWorld(pixel.x(), pixel.y());
    EXPECT_EQ(Image->WorldToScreen(world.x(), world.y()), pixel);
  }
}

TEST_F(DrawingSurfaceTest, OutOfRangeMappingsRaiseTheRangeError) {
  // 2e8 times a unit of 20 is 4e9, beyond the int32 range. A NaN coordinate is rejected the same
  // way rather than producing a pixel.
  UsePixelGrid();
  EXPECT_THROW(Image->WorldToScreen(2e8, 0), TRangeError);
  EXPECT_THROW(Image->WorldToScreen(0, -2e8), TRangeError);
  EXPECT_THROW(Image->WorldToScreen(std::nan(""), 0), TRangeError);
  Image->SetOrigin(-10, -10);
  // With the origin at -10, INT32_MAX minus the origin overflows before any division.
  EXPECT_THROW(Image->ScreenToWorld(INT32_MAX, 0), TRangeError);
  EXPECT_THROW(Image->ScreenToWorld(0, INT32_MAX), TRangeError);
  // A zero unit, and later a zero y scale, leave a mapping with no inverse, so ScreenToWorld
  // raises the error even for pixel (0, 0).
  Image->SetUnit(0);
  EXPECT_THROW(Image->ScreenToWorld(0, 0), TRangeError);
  Image->SetUnit(20);
  Image->ScaleAxes(1, 0);
  EXPECT_THROW(Image->ScreenToWorld(0, 0), TRangeError);
}

TEST_F(DrawingSurfaceTest, MoveOriginChecksForOverflow) {
  Image->SetOrigin(10, 20);
  // MoveOrigin adds offsets: 10 - 15 = -5 and 20 + 5 = 25. Near either int32 limit, the addition
  // raises the error.
  Image->MoveOrigin(-15, 5);
  EXPECT_EQ(Image->OriginX, -5);
  EXPECT_EQ(Image->OriginY, 25);
  Image->SetOrigin(INT32_MAX - 1, 0);
  EXPECT_THROW(Image->MoveOrigin(2, 0), TRangeError);
  Image->SetOrigin(0, INT32_MIN);
  EXPECT_THROW(Image->MoveOrigin(0, -1), TRangeError);
}

TEST_F(DrawingSurfaceTest, RectangleOutlinesTheBoxAndEndsWhereItStarted) {
  UsePixelGrid();
  Image->Clear();
  // The arguments are x1, x2, y1, y2. x from -3 to 3 maps to 240 to 360, and y from -2 to 2 maps
  // to 180 to 260.
  Image->Rectangle(-3, 3, -2, 2);  // pixels (240, 180) to (360, 260)
  EXPECT_EQ(Image->Canvas().PenPos(), QPoint(240, 180));
  for (int x = 240; x <= 360; ++x) {
    EXPECT_EQ(At(x, 180), clBlack) << x;
    EXPECT_EQ(At(x, 260), clBlack) << x;
  }
  for (int y = 180; y <= 260; ++y) {
    EXPECT_EQ(At(240, y), clBlack) << y;
    EXPECT_EQ(At(360, y), clBlack) << y;
  }
  // Comparing the bounds shows the one-pixel outline is the only thing drawn. The interior checks
  // at (300, 220) and (241, 181) show nothing is filled.
  EXPECT_EQ(BoundsOfAllBut(clWhite), QRect(QPoint(240, 180), QPoint(360, 260)));
  EXPECT_EQ(At(300, 220), clWhite);
  EXPECT_EQ(At(241, 181), clWhite);
}

TEST_F(DrawingSurfaceTest, TextIsPlacedByItsOffsets) {
  UsePixelGrid();
  Image->SetFontSize(20);
  Image->SetFontColor(clBlue);
  Image->SetBrushColor(clYellow);
  const QString text = QStringLiteral("Ｓ");
  const QSize extent = Image->Canvas().TextExtent(text);
  ASSERT_GT(extent.width(), 10);
  ASSERT_GT(extent.height(), 10);
  const int w = extent.width();
  const int h = extent.height();
  // The point (1, 1) is the pixel (320, 240).
  struct Case {
    int8_t hOffset, vOffset;
    QPoint topLeft;
  };
  // A positive horizontal offset puts the box's left edge that many pixels right of the point, and
  // a negative one puts its right edge that far left. Because y grows downwards, a negative
  // vertical offset puts the top edge below the point and a positive one puts the bottom edge
  // above it. For example, (-5, 0) gives a left edge of 320 - w - 5.
  const Case cases[] = {
      {0, 0, {320 - w / 2, 240 - h / 2}},
      {5, 0, {325, 240 - h / 2}},
      {-5, 0, {320 - w - 5, 240 - h / 2}},
      {0, -5, {320 - w / 2, 245}},
      {0, 5, {320 - w / 2, 240 - h - 5}},
  };
  for (const Case& c : cases) {
    // Cleared each time so BoundsOfAllBut sees only this case's text box.
    Image->Clear();
    Image->TextAt(c.hOffset, c.vOffset, 1, 1, text);
    EXPECT_EQ(BoundsOfAllBut(clWhite), QRect(c.topLeft, extent))
        << int(c.hOffset) << ", " << int(c.vOffset);
    // An opaque box of the brush colour with the text in the font colour on it.
    EXPECT_EQ(At(c.topLeft.x(), c.topLeft.y()), clYellow);
    bool blue = false;
    for (int y = c.topLeft.y(); y < c.topLeft.y() + h; ++y) {
      for (int x = c.topLeft.x(); x < c.topLeft.x() + w; ++x) blue = blue || At(x, y) == clBlue;
    }
    EXPECT_TRUE(blue);
  }
}

TEST_F(DrawingSurfaceTest, TextFollowsTheFontSize) {
  Image->SetFontSize(10);
  const QSize small = Image->Canvas().TextExtent(QStringLiteral("○"));
  Image->SetFontSize(40);
  const QSize large = Image->Canvas().TextExtent(QStringLiteral("○"));
  // Going from size 10 to size 40 must grow the box more than threefold in both directions.
  EXPECT_GT(large.width(), 3 * small.width());
  EXPECT_GT(large.height(), 3 * small.height());
}

TEST_F(DrawingSurfaceTest, FillBoxPaintsOverEverythingInsideAndKeepsThePen) {
  UsePixelGrid();
  for (const bool outlineInBrush : {true, false}) {
    Image->Clear();
    Image->SetPenWidth(1);
    Image->SetPenColor(clBlack);
    // Lines in black, red and blue cross the box, so every colour the outline could take is
    // already inside. The fill must still overwrite each of those pixels.
    Image->Line(-4, 0, 4, 0);  // lines across the box, in the later outline colours too
    Image->SetPenColor(clRed);
    Image->Line(0, -2, 0, 2);
    Image->SetPenColor(clBlue);
    Image->Line(-1, -1, 1, -1);
    Image->SetBrushColor(outlineInBrush ? clWhite : clGreen);
    // With true, the outline takes the brush colour (white here). With false, it takes the current
    // pen colour, blue, while the inside is green.
    Image->FillBox(outlineInBrush, -3, 3, -2, 2);  // pixels (240, 180) to (360, 260)

    EXPECT_EQ(Image->Canvas().PenColor(), clBlue);
    const TColor inside = outlineInBrush ? clWhite : clGreen;
    const TColor outline = outlineInBrush ? clWhite : clBlue;
    // The interior runs from 241 to 359 and from 181 to 259, one pixel in from the outline on
    // every side.
    for (int y = 181; y < 260; ++y) {
      for (int x = 241; x < 360; ++x) ASSERT_EQ(At(x, y), inside) << x << ", " << y;
    }
    for (int x = 240; x <= 360; ++x) {
      EXPECT_EQ(At(x, 180), outline);
      EXPECT_EQ(At(x, 260), outline);
    }
    for (int y = 180; y <= 260; ++y) {
      EXPECT_EQ(At(240, y), outline);
      EXPECT_EQ(At(360, y), outline);
    }
    // The parts of the first line outside the box are untouched.
    EXPECT_EQ(At(239, 220), clBlack);
    EXPECT_EQ(At(361, 220), clBlack);
  }
}

TEST_F(DrawingSurfaceTest, ClearFillsEverythingAndRestoresTheBrush) {
  Image->SetBrushColor(clGreen);
  // Clear takes an optional colour and defaults to white. Either way, the brush set beforehand
  // survives.
  Image->Clear(clMaroon);
  EXPECT_EQ(BoundsOfAllBut(clMaroon), QRect());
  EXPECT_EQ(Image->Canvas().BrushColor(), clGreen);
  Image->Clear();
  EXPECT_EQ(BoundsOfAllBut(clWhite), QRect());
  EXPECT_EQ(Image->Canvas().BrushColor(), clGreen);
}

// A black frame around (240, 180) - (360, 260) split by a red line at x = 300.
class FloodFillTest : public DrawingSurfaceTest {
 protected:
  void SetUp() override {
    DrawingSurfaceTest::SetUp();
    UsePixelGrid();
    Image->Clear();
    // The red line is drawn before the black rectangle, so the rectangle's edges cover the line's
    // ends and leave it wholly inside the frame, splitting the box into halves.
    Image->SetPenColor(clRed);
    Image->Line(0, -2, 0, 2);
    Image->SetPenColor(clBlack);
    Image->Rectangle(-3, 3, -2, 2);
    Image->SetBrushColor(clYellow);
    // This snapshot of the scene is what Unchanged compares against.
    Before = Image->Picture().copy();
  }

  bool Unchanged() const { return Image->Picture() == Before; }

  QImage Before;
};

TEST_F(FloodFillTest, BorderFillCrossesOtherColoursUpToThePenColour) {
  // Mode 1 is a border fill. From the seed at world (-1, 1), pixel (280, 240), it paints every
  // reachable pixel not in the pen colour, black, so it crosses the red line and stops at the
  // frame.
  Image->FloodFill(1, -1, 1);
  EXPECT_EQ(At(250, 190), clYellow);
  EXPECT_EQ(At(300, 220), clYellow);  // the red line inside
  EXPECT_EQ(At(350, 250), clYellow);
  EXPECT_EQ(At(240, 220), clBlack);
  EXPECT_EQ(At(239, 220), clWhite);
  EXPECT_EQ(At(10, 10), clWhite);
  EXPECT_EQ(BoundsOfAllBut(clWhite), QRect(QPoint(240, 180), QPoint(360, 260)));
  EXPECT_TRUE(AllOpaque(Image->Picture()));
}

TEST_F(FloodFillTest, BorderFillRepaintsAnAreaAlreadyInTheBrushColour) {
  const auto otherPixelsInside = [this] {
    int count = 0;
    for (int y = 181; y < 260; ++y) {
      for (int x = 241; x < 360; ++x) count += At(x, y) != clYellow;
    }
    return count;
  };
  Image->FloodFill(1, -1, 1);
  Image->SetFontColor(clBlue);
  // Puts a blue glyph at pixel (270, 220) in the left half. The second fill below seeds at (320,
  // 240) in the right half, where the pixel is already yellow, yet it must still reach across the
  // red line and repaint the glyph.
  Image->TextAt(0, 0, -1.5, 0, QStringLiteral("Ｇ"));
  ASSERT_GT(otherPixelsInside(), 0);
  Image->FloodFill(1, 1, 1);
  EXPECT_EQ(otherPixelsInside(), 0);
}

TEST_F(FloodFillTest, SurfaceFillStaysInTheSeedColour) {
  // Mode 0 is a surface fill. It takes only pixels of the seed's colour, white at (280, 240), so
  // both the red line and the black frame stop it.
  Image->FloodFill(0, -1, 1);
  EXPECT_EQ(At(250, 190), clYellow);
  EXPECT_EQ(At(299, 220), clYellow);
  EXPECT_EQ(At(300, 220), clRed);
  EXPECT_EQ(At(301, 220), clWhite);
  EXPECT_EQ(At(10, 10), clWhite);
  // Filling with the seed's own colour changes nothing.
  const QImage filled = Image->Picture().copy();
  // The seed is now already the brush colour, and the fill must end without changing a pixel.
  Image->FloodFill(0, -1, 1);
  EXPECT_EQ(Image->Picture(), filled);
}

TEST_F(FloodFillTest, SeedsOutsideTheImageOrOnTheBorderFillNothing) {
  // Under the pixel grid these seeds map to x = -20, x = 620, y = -20 and y = 460, all off the 600
  // x 440 picture, and the last maps to (240, 220), on the black frame.
  const QPointF seeds[] = {{-16, 0}, {16, 0}, {0, -12}, {0, 12}, {-3, 0}};
  for (const QPointF seed : seeds) {
    Image->FloodFill(1, seed.x(), seed.y());
    EXPECT_TRUE(Unchanged()) << seed.x() << ", " << seed.y();
  }
  Image->SetPenColor(clRed);
  // With a red pen, the seed at (300, 220) lies on the border colour itself, so nothing is filled.
  Image->FloodFill(1, 0, 0);
  EXPECT_TRUE(Unchanged());
  // Any mode other than 0 or 1 raises the range error.
  EXPECT_THROW(Image->FloodFill(2, 0, 0), TRangeError);
}

TEST_F(FloodFillTest, AFillWithoutBorderCoversTheWholeImage) {
  // Green occurs nowhere in the picture, so the border fill has no border and paints everything,
  // frame and red line included.
  Image->SetPenColor(clGreen);
  Image->FloodFill(1, 0, 0);
  EXPECT_EQ(BoundsOfAllBut(clYellow), QRect());
}

// The fills against a plain breadth-first fill, on scenes of outlined rectangles
// (areas that are rectangles, rectangles with notches, rectangles inside others) and
// of scattered pixels, with brushes that already occur in the picture.
TEST(CanvasTest, FloodFillsMatchAPlainBreadthFirstFill) {
  const QRgb palette[] = {RgbOf(clWhite), RgbOf(clBlack), RgbOf(clYellow), RgbOf(clRed)};
  // A fixed seed makes all 300 scenes the same on every run, so a failing scene number can be
  // reproduced.
  std::mt19937 random(7);
  const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  for (int scene = 0; scene < 300; ++scene) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(palette[pick(4)]);
    if (scene % 2 == 0) {
      QPainter painter(&image);
      for (int k = pick(5); k >= 0; --k) {
        painter.setPen(QColor::fromRgb(palette[pick(4)]));
        // Rectangles may start up to 5 pixels off the picture, so clipped outlines are covered
        // too.
        painter.drawRect(pick(40) - 5, pick(30) - 5, pick(30) + 1, pick(25) + 1);
      }
    } else {
      for (int k = pick(500); k >= 0; --k) image.setPixel(pick(40), pick(30), palette[pick(4)]);
    }
    const QPoint seed(pick(40), pick(30));
    const TColor brush = ColorOf(palette[pick(4)]);
    const TColor border = ColorOf(palette[pick(4)]);
    const bool borderFill = pick(2) == 0;

    QImage expected = image.copy();
    const QRgb surface = image.pixel(seed);
    // For a border fill, any pixel not in the border colour belongs to the area. For a surface
    // fill, only pixels equal to the seed's colour do.
    const auto inside = [&](QRgb p) { return borderFill ? p != RgbOf(border) : p == surface; };
    // A seed outside its own area, such as one on the border colour, leaves expected equal to the
    // untouched picture.
    if (inside(surface)) {
      std::vector<bool> seen(40 * 30);
      std::vector<QPoint> queue{seed};
      // Pixels are marked when queued, so each is queued once. Membership is read from image,
      // which the canvas has not yet touched, so a brush equal to the area's colour cannot change
      // which pixels belong.
      seen[seed.y() * 40 + seed.x()] = true;
      for (size_t k = 0; k < queue.size(); ++k) {
        const QPoint p = queue[k];
        expected.setPixel(p, RgbOf(brush));
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
          const QPoint n = p + step;
          if (!image.rect().contains(n) || seen[n.y() * 40 + n.x()] || !inside(image.pixel(n))) continue;
          seen[n.y() * 40 + n.x()] = true;
          queue.push_back(n);
        }
      }
    }

    TCanvas canvas(image);
    canvas.SetBrushColor(brush);
    if (borderFill) {
      canvas.FloodFillBorder(seed.x(), seed.y(), border);
    } else {
      canvas.FloodFillSurface(seed.x(), seed.y());
    }
    ASSERT_EQ(image, expected) << "scene " << scene;
    // Also checks that the alpha bytes used as marks during the fill are all restored.
    ASSERT_TRUE(AllOpaque(image)) << "scene " << scene;
  }
}

// Horizontal and vertical lines take a quicker road than the painter; the pixels
// must be the painter's own.
TEST(CanvasTest, StraightLinesMatchThePainter) {
  QImage ours(80, 60, QImage::Format_RGB32);
  QImage painters(80, 60, QImage::Format_RGB32);
  TCanvas canvas(ours);
  struct Segment {
    QPoint from, to;
  };
  const Segment segments[] = {
      {{10, 10}, {40, 10}}, {{40, 20}, {10, 20}}, {{50, 5}, {50, 45}}, {{60, 45}, {60, 5}},
      {{-5, 30}, {90, 30}}, {{70, -9}, {70, 3}},  {{5, 55}, {30, 58}},
  };
  // Both odd and even widths are used, since an even-width line has no single centre pixel and
  // must still place its extra row exactly where the painter does.
  for (const int width : {1, 2, 3, 4, 5, 7}) {
    ours.fill(RgbOf(clWhite));
    painters.fill(RgbOf(clWhite));
    canvas.SetPenColor(clBlue);
    canvas.SetPenWidth(width);
    QPainter painter(&painters);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Antialiasing off and square caps give the painter's pixels for the canvas's line to match,
    // including the caps at each end.
    painter.setPen(QPen(QColor::fromRgb(RgbOf(clBlue)), width, Qt::SolidLine, Qt::SquareCap));
    for (const Segment& s : segments) {
      canvas.MoveTo(s.from.x(), s.from.y());
      canvas.LineTo(s.to.x(), s.to.y());
      // After each LineTo the pen rests at the segment's end, even where that end lies off the
      // picture.
      EXPECT_EQ(canvas.PenPos(), s.to);
      painter.drawLine(s.from, s.to);
    }
    painter.end();
    EXPECT_EQ(ours, painters) << "width " << width;
  }
}

TEST(CanvasTest, ALineBackToThePenPositionDrawsNothing) {
  QImage image(20, 20, QImage::Format_RGB32);
  image.fill(RgbOf(clWhite));
  const QImage before = image.copy();
  TCanvas canvas(image);
  canvas.SetPenWidth(5);
  canvas.MoveTo(10, 10);
  // A zero-length line at width 5 must leave the picture untouched.
  canvas.LineTo(10, 10);
  EXPECT_EQ(image, before);
}

TEST_F(DrawingSurfaceTest, TheWidgetShowsThePicture) {
  Owner.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Owner));
  UsePixelGrid();
  Image->Clear(clMaroon);
  Image->SetBrushColor(clGreen);
  Image->FillBox(false, -1, 1, -1, 1);
  // The grab is converted to RGB32 so that only the pixels, not the image format, decide the
  // comparison.
  const QImage shown = Image->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown, Image->Picture());
}

TEST_F(DrawingSurfaceTest, ThePictureGrowsWithTheWidgetAndKeepsItsContent) {
  Owner.show();
  UsePixelGrid();
  Image->Clear(clMaroon);
  // The picture grows with the widget, and the old content stays at the same pixel positions.
  Image->resize(700, 500);
  EXPECT_EQ(Image->Picture().size(), QSize(700, 500));
  EXPECT_EQ(At(599, 439), clMaroon);
  // Shrinking the widget keeps the larger picture and its content, and resizing in either
  // direction leaves the origin where it was.
  Image->resize(300, 200);
  EXPECT_EQ(Image->Picture().size(), QSize(700, 500));
  EXPECT_EQ(At(599, 439), clMaroon);
  EXPECT_EQ(Image->OriginX, 300);
  EXPECT_EQ(Image->OriginY, 220);
}

TEST_F(DrawingSurfaceTest, MouseEventsCarryPixelButtonAndModifiers) {
  Owner.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Owner));
  QSignalSpy downs(Image, &TDrawingSurface::MouseDown);
  QSignalSpy moves(Image, &TDrawingSurface::MouseMove);
  QSignalSpy ups(Image, &TDrawingSurface::MouseUp);
  QTest::mousePress(Image, Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 20));
  QTest::mouseEvent(QTest::MouseMove, Image, Qt::NoButton, Qt::ControlModifier, QPoint(30, 40));
  // Moves keep arriving while the button is held, also outside the widget.
  QTest::mouseEvent(QTest::MouseMove, Image, Qt::NoButton, Qt::NoModifier, QPoint(-50, 900));
  QTest::mouseRelease(Image, Qt::LeftButton, Qt::NoModifier, QPoint(-50, 900));
  // mouseClick sends a press and a release, which is why two downs and two ups are expected.
  QTest::mouseClick(Image, Qt::RightButton, Qt::ControlModifier, QPoint(5, 6));

  ASSERT_EQ(downs.size(), 2);
  // MouseDown carries the button, the modifiers and the pixel's x and y, in that order. MouseMove
  // carries no button, so its x and y sit at indices 1 and 2.
  EXPECT_EQ(downs[0], (QList<QVariant>{QVariant::fromValue(Qt::LeftButton),
                                        QVariant::fromValue(Qt::KeyboardModifiers(Qt::ShiftModifier)),
                                        10, 20}));
  EXPECT_EQ(downs[1][0].value<Qt::MouseButton>(), Qt::RightButton);
  EXPECT_EQ(downs[1][1].value<Qt::KeyboardModifiers>(), Qt::ControlModifier);
  // At least two moves are required rather than exactly two, so extra moves that the platform
  // delivers do not fail the test.
  ASSERT_GE(moves.size(), 2);
  EXPECT_EQ(moves[0][0].value<Qt::KeyboardModifiers>(), Qt::ControlModifier);
  EXPECT_EQ(moves[0][1].toInt(), 30);
  EXPECT_EQ(moves[0][2].toInt(), 40);
  EXPECT_EQ(moves[1][1].toInt(), -50);
  EXPECT_EQ(moves[1][2].toInt(), 900);
  ASSERT_EQ(ups.size(), 2);
  EXPECT_EQ(ups[0][0].value<Qt::MouseButton>(), Qt::LeftButton);
  // The release outside the widget still reports its own pixel, (-50, 900), unclipped.
  EXPECT_EQ(ups[0][2].toInt(), -50);
  EXPECT_EQ(ups[0][3].toInt(), 900);
  EXPECT_EQ(ups[1][0].value<Qt::MouseButton>(), Qt::RightButton);
  EXPECT_EQ(ups[1][2].toInt(), 5);
  EXPECT_EQ(ups[1][3].toInt(), 6);
}

}  // namespace
