// Where an answer's box goes: clear of what it points at when the screen leaves room,
// inside the screen always, and otherwise as near its usual place as it can be.

#include <gtest/gtest.h>

#include "window/BoxPlacement.h"

namespace {

const QRect Screen(0, 0, 1366, 768);
const QSize Box(300, 120);
const QPoint Middle(533, 324);  // the box centred on the screen

long Covered(QPoint corner, const QList<QRect>& keepClear) {
  long area = 0;
  for (const QRect& clear : keepClear) {
    const QRect covered = QRect(corner, Box).intersected(clear);
    if (!covered.isEmpty()) area += long{covered.width()} * covered.height();
  }
  return area;
}

}  // namespace

TEST(BoxPlacementTest, TheBoxKeepsClearOfWhatItPointsAtAndStaysOnTheScreen) {
  struct TCase {
    const char* Name;
    QList<QRect> KeepClear;
    QPoint Usual;
    long MostCovered;
  };
  const TCase cases[] = {
      {"nothing to keep clear of", {}, Middle, 0},
      {"a room in the middle", {QRect(650, 350, 40, 80)}, Middle, 0},
      {"two rooms side by side", {QRect(600, 350, 40, 40), QRect(700, 350, 40, 80)}, Middle, 0},
      {"a room by the screen's edge", {QRect(1300, 0, 66, 768)}, QPoint(1200, 300), 0},
      // A board taking the screen but a strip too narrow for the box: it covers no more
      // than the strip leaves it to.
      {"the whole board", {QRect(100, 0, 1266, 768)}, Middle, 200L * 120},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const QPoint corner = PlaceClearOf(Box, Screen, c.KeepClear, c.Usual);
    EXPECT_TRUE(Screen.contains(QRect(corner, Box)));
    EXPECT_LE(Covered(corner, c.KeepClear), c.MostCovered);
  }
  EXPECT_EQ(PlaceClearOf(Box, Screen, {}, Middle), Middle);
  // Beside the room, not across the screen: the nearest clear place.
  const QPoint beside = PlaceClearOf(Box, Screen, {QRect(650, 350, 40, 80)}, Middle);
  EXPECT_LE((beside - Middle).manhattanLength(), 400);
}
