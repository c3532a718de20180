/*
 * Picks a box's corner by trying candidates: the usual place, the screen's four corners, and four
 * places beside each rectangle to keep clear and beside their union. Each is clamped inside the
 * screen and scored by the area it covers, then by its distance from the usual place.
 */
#include "window/BoxPlacement.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// Room between the box and what it keeps clear of.
constexpr int Gap = 8;

QPoint InsideScreen(QPoint corner, QSize box, const QRect& screen) {
  // The upper bound is held at least at left so clamp stays valid for a box wider than the screen,
  // which then sits at the left edge. For a screen 0 to 1919 and a box 300 wide, x ranges from 0
  // to 1620.
  const int x = std::clamp(corner.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - box.width()));
  const int y = std::clamp(corner.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - box.height()));
  return {x, y};
}

int64_t CoveredArea(const QRect& box, const QList<QRect>& keepClear) {
  int64_t area = 0;
  for (const QRect& clear : keepClear) {
    const QRect covered = box.intersected(clear);
    // Each rectangle is counted on its own, so an area where two overlap counts twice.
    if (!covered.isEmpty()) area += int64_t{covered.width()} * covered.height();
  }
  return area;
}

// Right of, left of, under and above the rectangle, centred along its side.
void AddPlacesBeside(const QRect& clear, QSize box, std::vector<QPoint>& places) {
  const int besideY = clear.center().y() - box.height() / 2;
  const int besideX = clear.center().x() - box.width() / 2;
  places.push_back({clear.right() + 1 + Gap, besideY});
  places.push_back({clear.left() - Gap - box.width(), besideY});
  places.push_back({besideX, clear.bottom() + 1 + Gap});
  places.push_back({besideX, clear.top() - Gap - box.height()});
}

}  // namespace

QPoint PlaceClearOf(QSize box, const QRect& screen, const QList<QRect>& keepClear, QPoint usual) {
  std::vector<QPoint> places = {usual, screen.topLeft(), screen.topRight(), screen.bottomLeft(), screen.bottomRight()};
  QRect all;
  for (const QRect& clear : keepClear) {
    AddPlacesBeside(clear, box, places);
    all |= clear;
  }
  AddPlacesBeside(all, box, places);

  QPoint best = InsideScreen(usual, box, screen);
  int64_t bestCovered = std::numeric_limits<int64_t>::max();
  int bestDistance = std::numeric_limits<int>::max();
  for (const QPoint place : places) {
    const QPoint corner = InsideScreen(place, box, screen);
    const int64_t covered = CoveredArea(QRect(corner, box), keepClear);
    const int distance = (corner - usual).manhattanLength();
    // Ties on covered area go to the place nearest the usual one by Manhattan distance; on a
    // further tie the earlier candidate stays.
    if (covered < bestCovered || (covered == bestCovered && distance < bestDistance)) {
      best = corner;
      bestCovered = covered;
      bestDistance = distance;
    }
  }
  return best;
}
