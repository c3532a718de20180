#pragma once
// What the board painter paints on: the screen's drawing surface, or a picture's
// QPainter for a file. The painter says what goes where in the board's own terms
// (lattice sites, colours, symbols, kinds of line); a medium turns that into its
// pixels, in an order of its own where its way of filling needs one.

#include <QString>

#include "display/Colors.h"

struct TCellLook {
  TColor Fill;
  // The fill keeps clear of the cell's lines, which may be changing (editing): it
  // wipes the cell's inside without touching them.
  bool ClearOfLines;
  QString Symbol;  // empty for none
};

class TBoardMedium {
 public:
  virtual ~TBoardMedium() = default;

  // Everything around and under the board; the first thing painted.
  virtual void Page() = 0;
  // The board's outline through the lattice corners (0, 0) and (lastI, lastJ), with
  // the board's area inside it.
  virtual void Outline(int lastI, int lastJ) = 0;
  // A line of the grid between two lattice points.
  virtual void GridLine(int fromI, int fromJ, int toI, int toJ) = 0;
  // Takes away what is drawn of the edge at site (i, j), before it is drawn anew.
  virtual void EraseEdge(int i, int j) = 0;
  // The edge at site (i, j): a wall when thick, else a line of the grid.
  virtual void Edge(int i, int j, bool thick) = 0;
  // The cell at site (i, j).
  virtual void Cell(int i, int j, const TCellLook& look) = 0;
};
