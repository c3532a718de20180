// Walls drawn with the left button on the board: clicks and drags along grid lines,
// the lines seen in the board picture as well as in the lattice.

#include "EditingFixture.h"

namespace {

class EditingWallsTest : public EditingTest {};

// Which line a point picks, ties included, is the core tests' table; here the
// pixels of a click reach the lattice and the picture.
TEST_F(EditingWallsTest, ClickFlipsTheNearestLine) {
  struct Case {
    const char* what;
    double i;
    double j;
    TSite edge;
  };
  const Case cases[] = {
      {"midpoint of a horizontal line", 4, 5, {4, 5}},
      {"midpoint of a vertical line", 7, 8, {7, 8}},
      {"the thick line just drawn, clicked again", 4, 5, {4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TGameTestAccess::SetModified(Game(), false);
    const std::vector<uint8_t> before = Kinds();
    const bool wasShown = WallShown(c.edge.first, c.edge.second);
    Click(SitePixel(c.i, c.j));
    EXPECT_EQ(Kinds(), KindsWithFlipped(before, {c.edge}));
    EXPECT_NE(WallShown(c.edge.first, c.edge.second), wasShown);
    EXPECT_TRUE(Game().Modified());
    EXPECT_FALSE(Game().WallRunUnderWay());
  }
  EXPECT_FALSE(WallShown(4, 5));
  EXPECT_TRUE(WallShown(7, 8));
}

TEST_F(EditingWallsTest, DragOverFiveLinesAndBackRestoresThemExactly) {
  Click(SitePixel(4, 7));
  ASSERT_TRUE(WallShown(4, 7));
  const std::vector<uint8_t> before = Kinds();

  Press(SitePixel(4, 3));
  for (int j : {5, 7, 9, 11}) Move(SitePixel(4.3, j));
  EXPECT_EQ(Kinds(), KindsWithFlipped(before, {{4, 3}, {4, 5}, {4, 7}, {4, 9}, {4, 11}}));
  for (int j : {3, 5, 9, 11}) EXPECT_TRUE(WallShown(4, j)) << j;
  EXPECT_FALSE(WallShown(4, 7));
  EXPECT_FALSE(WallShown(4, 13));

  for (int j : {9, 7, 5, 3}) Move(SitePixel(3.8, j));
  Release(SitePixel(3.8, 3));
  EXPECT_EQ(Kinds(), KindsWithFlipped(before, {{4, 3}}));
  EXPECT_TRUE(WallShown(4, 3));
  EXPECT_TRUE(WallShown(4, 7)) << "the thick line in between is thick again";
  for (int j : {5, 9, 11}) EXPECT_FALSE(WallShown(4, j)) << j;
  EXPECT_TRUE(Game().Modified());
}

TEST_F(EditingWallsTest, DragAcrossLinesOfTheOtherOrientationFollowsTheStartLine) {
  const std::vector<uint8_t> before = Kinds();
  Press(SitePixel(3, 4));   // a vertical line
  Move(SitePixel(6, 5));    // nearest line horizontal: ignored
  EXPECT_EQ(Kinds(), KindsWithFlipped(before, {{3, 4}}));
  Move(SitePixel(9, 12));   // vertical again, in another column
  Release(SitePixel(9, 12));
  EXPECT_EQ(Kinds(), KindsWithFlipped(before, {{3, 4}, {5, 4}, {7, 4}, {9, 4}}));
  for (int i : {3, 5, 7, 9}) EXPECT_TRUE(WallShown(i, 4)) << i;
  EXPECT_FALSE(WallShown(9, 12));
  EXPECT_FALSE(WallShown(11, 4));
}

TEST_F(EditingWallsTest, PressesOnTheFrameOrOffTheBoardChangeNoLineButTheReleaseMarksTheProblem) {
  const QPoint offBoard = SitePixel(-0.6, -0.6);
  ASSERT_TRUE(Image()->rect().contains(offBoard));
  const QPoint places[] = {SitePixel(0, 5), SitePixel(5, 0), SitePixel(20, 13), SitePixel(11, 20), offBoard};
  for (const QPoint& place : places) {
    TGameTestAccess::SetModified(Game(), false);
    const std::vector<uint8_t> before = Kinds();
    const QImage picture = Picture();
    Press(place);
    Move(SitePixel(4, 5));
    Release(SitePixel(4, 5));
    EXPECT_EQ(Kinds(), before) << place.x() << ", " << place.y();
    EXPECT_EQ(Picture(), picture) << place.x() << ", " << place.y();
    EXPECT_TRUE(Game().Modified()) << place.x() << ", " << place.y();
  }
}

TEST_F(EditingWallsTest, MovesOffTheBoardAndOffTheSurfaceKeepTheRun) {
  const std::vector<uint8_t> before = Kinds();
  Press(SitePixel(8, 15));
  Move(SitePixel(8, 19));
  const std::vector<uint8_t> run = KindsWithFlipped(before, {{8, 15}, {8, 17}, {8, 19}});
  ASSERT_EQ(Kinds(), run);
  const QRect surface = Image()->rect();
  for (const QPoint& far : {SitePixel(8, 22), QPoint(surface.right() + 400, surface.center().y()),
                            QPoint(-3000, -2000), QPoint(20000, 30000)}) {
    Move(far);
  }
  Release(QPoint(20000, 30000));
  EXPECT_EQ(Kinds(), run);
  EXPECT_TRUE(WallShown(8, 19));
  EXPECT_TRUE(Game().Modified());
}

TEST_F(EditingWallsTest, ARightClickDuringAWallRunLeavesTheRunIntact) {
  const std::vector<uint8_t> before = Kinds();
  Press(SitePixel(4, 3));
  Move(SitePixel(4, 11));
  Click(CellCentre(7, 7), Qt::RightButton);  // the symbol list opens meanwhile
  ASSERT_TRUE(Find<TRadioGroup>("RadioGroupMark")->isVisible());
  Move(SitePixel(4, 5));
  Release(SitePixel(4, 5));
  EXPECT_EQ(Kinds(), KindsWithFlipped(before, {{4, 3}, {4, 5}}));
  for (int j : {7, 9, 11}) EXPECT_FALSE(WallShown(4, j)) << j;
}

TEST_F(EditingWallsTest, DoubleClickLeavesTheLineAsItWas) {
  const QImage picture = Picture();
  const std::vector<uint8_t> before = Kinds();
  // What a widget receives of a double click: press, release, double-click press, release.
  Click(SitePixel(6, 7));
  QTest::mouseDClick(Image(), Qt::LeftButton, {}, SitePixel(6, 7));
  Release(SitePixel(6, 7));
  EXPECT_EQ(Kinds(), before);
  EXPECT_FALSE(WallShown(6, 7));
  EXPECT_EQ(Picture(), picture);
  EXPECT_TRUE(Game().Modified());
}

TEST_F(EditingWallsTest, OtherButtonsAndViewDragsEditNoLine) {
  const std::vector<uint8_t> before = Kinds();
  // A view drag with Ctrl, here with the right button during a wall run: it moves
  // the view, and its release neither ends the run, nor marks the problem, nor
  // opens the symbol list.
  Press(SitePixel(4, 5));
  Press(SitePixel(6, 5), Qt::RightButton, Qt::ControlModifier);
  EXPECT_TRUE(View().ViewDragging());
  Release(SitePixel(6, 5), Qt::RightButton, Qt::ControlModifier);
  EXPECT_FALSE(View().ViewDragging());
  EXPECT_TRUE(Game().WallRunUnderWay());
  EXPECT_FALSE(Game().Modified());
  EXPECT_FALSE(Find<TRadioGroup>("RadioGroupMark")->isVisible());
  Release(SitePixel(4, 5));
  EXPECT_EQ(Kinds(), KindsWithFlipped(before, {{4, 5}}));
  EXPECT_TRUE(Game().Modified());

  TGameTestAccess::SetModified(Game(), false);
  Click(SitePixel(8, 9), Qt::MiddleButton);
  Click(SitePixel(8, 9), Qt::RightButton);
  EXPECT_EQ(Kinds(), KindsWithFlipped(before, {{4, 5}}));
  EXPECT_FALSE(Game().Modified()) << "only a left release marks the problem";
}

TEST_F(EditingWallsTest, OutsideEditingModeTheLeftButtonEditsNothing) {
  QTest::mouseClick(Find<TRadioGroup>("RadioGroupMenu")->Item(1), Qt::LeftButton);  // "パズルを解く"
  ASSERT_EQ(Board().Mode, ModeIdle);
  const std::vector<uint8_t> before = Kinds();
  Press(SitePixel(4, 5));
  Move(SitePixel(4, 9));
  Release(SitePixel(4, 9));
  EXPECT_EQ(Kinds(), before);
  EXPECT_FALSE(Game().Modified());
}

}  // namespace
