/*
 * Checks the two-way mapping between world points and the board lattice, where cell (r, c) sits at
 * lattice (2r - 1, 2c - 1), edges are the sites with odd i + j and corners have both even.
 * PickEdge and PickCell turn a world point into an edge or a cell, and IsInteriorEdge and
 * IsOnBoard classify what they return. WorldOfLattice and WorldOfCell place sites in the world,
 * and the round-trip test ties both directions together on boards of several shapes.
 */
#include <gtest/gtest.h>

#include "base/Rounding.h"
#include "board/Picking.h"

namespace {

// One pick: a world point, the board's row and column counts, and the lattice edge expected.
struct EdgeCase {
  const char* what;
  double wx;
  double wy;
  int rowCount;
  int colCount;
  TLatticePos edge;
};

// World points on a 10 x 10 board are lattice (i, j) moved by (-10, -10): world x = j - 10, y = i - 10.
TEST(PickEdge, PicksTheNearestEdgeWithItsTieRules) {
  // Lattice row is world y + rowCount and column is world x + colCount; the floor case lies at
  // lattice (-0.5, -0.5), where flooring gives row -1 and truncation would give 0.
  const EdgeCase cases[] = {
      {"horizontal line midpoint (2, 3)", -7, -8, 10, 10, {2, 3}},
      {"vertical line midpoint (3, 4)", -6, -7, 10, 10, {3, 4}},
      {"corner (2, 2): the edge right of it", -8, -8, 10, 10, {2, 3}},
      {"cell centre (3, 3): the edge right of it", -7, -7, 10, 10, {3, 4}},
      {"board centre, a corner", 0, 0, 10, 10, {10, 11}},
      {"near (2, 3), off its midpoint", -6.6, -7.8, 10, 10, {2, 3}},
      {"border with i + j even goes up in i + j", -6.5, -7.5, 10, 10, {3, 4}},
      {"border with j - i even goes up in j - i", -7.5, -7.5, 10, 10, {2, 3}},
      {"border below a vertical edge", -7.5, -6.5, 10, 10, {4, 3}},
      {"outside the top left corner: floor, not truncation", -10.5, -10.5, 10, 10, {-1, 0}},
      {"left of the frame: a frame edge", -10.5, -9.5, 10, 10, {1, 0}},
      {"far off, all negative", -1000.25, -3000.75, 10, 10, {-2991, -990}},
      {"3 x 5 board: rows and columns not mixed up", -2, -1, 3, 5, {2, 3}},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TLatticePos edge = PickEdge(c.wx, c.wy, c.rowCount, c.colCount);
    EXPECT_EQ(edge, c.edge) << "got (" << edge.Row << ", " << edge.Col << ")";
    // An edge site has odd i + j; the test is against zero rather than one because % on a negative
    // odd sum gives -1 in C++.
    EXPECT_NE((edge.Row + edge.Col) % 2, 0);
  }
}

// Coordinates of 1e12 and -4e9 go beyond what a 32-bit index holds; whatever the pick returns, it
// must not be an interior edge.
TEST(PickEdge, PointsFarBeyondAnySurfaceStayOffTheBoard) {
  const TLatticePos a = PickEdge(1e12, -1e12, 10, 10);
  const TLatticePos b = PickEdge(-4e9, -4e9, 126, 126);
  EXPECT_FALSE(IsInteriorEdge(a.Row, a.Col, 10, 10));
  EXPECT_FALSE(IsInteriorEdge(b.Row, b.Col, 126, 126));
}

TEST(IsInteriorEdge, ExcludesTheFrameAndBeyond) {
  struct Case {
    int32_t row;
    int32_t col;
    bool interior;
  };
  // On a 10 x 10 board the lattice runs from 0 to 20, so a row or column of 0 or 20 is the frame
  // and anything outside that is beyond it.
  const Case cases[] = {{1, 2, true},   {19, 18, true}, {2, 19, true},  {0, 3, false},
                        {20, 3, false}, {3, 0, false},  {3, 20, false}, {-1, 4, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(IsInteriorEdge(c.row, c.col, 10, 10), c.interior) << "(" << c.row << ", " << c.col << ")";
  }
}

struct CellCase {
  const char* what;
  double wx;
  double wy;
  int rowCount;
  int colCount;
  TLatticePos cell;
  bool onBoard;
};

TEST(PickCell, PicksTheCellWhoseSquareHoldsThePoint) {
  // Every expected cell equals (lattice index + 1) / 2 rounded half to even: world (-4, -6) is
  // lattice (4, 6), giving 2.5 -> 2 and 3.5 -> 4, and (-12, -13) is lattice (-3, -2), giving -1
  // and -0.5 -> 0.
  const CellCase cases[] = {
      {"centre of cell (2, 2)", -7, -7, 10, 10, {2, 2}, true},
      {"centre of cell (10, 10)", 9, 9, 10, 10, {10, 10}, true},
      {"on grid lines: the even row and column", -4, -6, 10, 10, {2, 4}, true},
      {"on the corner between rows and columns 1 and 2", -8, -8, 10, 10, {2, 2}, true},
      {"just inside the top left corner", -9.9, -9.9, 10, 10, {1, 1}, true},
      {"on the top left frame corner: row and column 0", -10, -10, 10, 10, {0, 0}, false},
      {"on the bottom right frame corner: the even 10", 10, 10, 10, 10, {10, 10}, true},
      {"below the board", -5, 11.2, 10, 10, {11, 3}, false},
      {"above and left of the board", -12, -13, 10, 10, {-1, 0}, false},
      {"3 x 5 board: last cell", 4, 2, 3, 5, {3, 5}, true},
  };
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TLatticePos cell = PickCell(c.wx, c.wy, c.rowCount, c.colCount);
    EXPECT_EQ(cell, c.cell) << "got (" << cell.Row << ", " << cell.Col << ")";
    EXPECT_EQ(IsOnBoard(cell, c.rowCount, c.colCount), c.onBoard);
  }
}

TEST(WorldOfLattice, PlacesTheFrameAroundTheOriginWithRowsDown) {
  struct Case {
    const char* what;
    TWorldPoint point;
    double x;
    double y;
  };
  // WorldOfLattice gives x = j - colCount and y = i - rowCount, so (1.25, 0.5) on 3 x 5 is (0.5 -
  // 5, 1.25 - 3) = (-4.5, -1.75); WorldOfCell(r, c) matches lattice (2r - 1, 2c - 1).
  const Case cases[] = {
      {"top left frame corner", WorldOfLattice(0, 0, 3, 5), -5, -3},
      {"bottom right frame corner", WorldOfLattice(6, 10, 3, 5), 5, 3},
      {"edge below cell (1, 2)", WorldOfLattice(2, 3, 3, 5), -2, -1},
      {"between sites", WorldOfLattice(1.25, 0.5, 3, 5), -4.5, -1.75},
      {"cell (1, 1)", WorldOfCell(1, 1, 3, 5), -4, -2},
      {"cell (3, 5)", WorldOfCell(3, 5, 3, 5), 4, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Exact equality holds because every value here is a multiple of a quarter.
    EXPECT_EQ(c.point.X, c.x);
    EXPECT_EQ(c.point.Y, c.y);
  }
}

// Drawing and picking meet: every cell's centre picks that cell, every edge's middle
// that edge, on boards whose rows and columns differ.
TEST(WorldOfLattice, PickingFindsWhatWasPlaced) {
  const std::pair<int, int> sizes[] = {{1, 1}, {3, 5}, {6, 2}, {17, 17}};
  for (const auto& [rows, cols] : sizes) {
    // Only sites strictly inside the frame: odd i + j is an edge, odd i with an even sum is a
    // cell, and the corners, with both even, are left out.
    for (int i = 1; i < 2 * rows; ++i) {
      for (int j = 1; j < 2 * cols; ++j) {
        if ((i + j) % 2 != 0) {
          const TWorldPoint edge = WorldOfLattice(i, j, rows, cols);
          EXPECT_EQ(PickEdge(edge.X, edge.Y, rows, cols), (TLatticePos{i, j})) << rows << "x" << cols;
        } else if (i % 2 != 0) {
          const TWorldPoint cell = WorldOfCell((i + 1) / 2, (j + 1) / 2, rows, cols);
          EXPECT_EQ(PickCell(cell.X, cell.Y, rows, cols), (TLatticePos{(i + 1) / 2, (j + 1) / 2}))
              << rows << "x" << cols;
        }
      }
    }
  }
}

TEST(RoundHalfEven, HalvesGoToTheEvenInteger) {
  const std::pair<double, double> cases[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},     {-0.5, 0},
                                             {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {-2.6, -3}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundHalfEven(value), rounded) << value;
}

}  // namespace
