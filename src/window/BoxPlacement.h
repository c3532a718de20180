#pragma once
// Where a box that answers about the board goes: beside what it points at, never over
// it when the screen leaves room elsewhere.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// The top left corner, on the screen, of a box of the given size: inside the screen
// area, covering as little of the rectangles to keep clear as any place beside them
// does, and of such places the one nearest to where the box would stand otherwise.
QPoint PlaceClearOf(QSize box, const QRect& screen, const QList<QRect>& keepClear, QPoint usual);
