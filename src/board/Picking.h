#pragma once
// Between world points and the lattice: from a pointer's point the nearest edge for
// wall editing and the cell under the pointer for symbols and solving clicks, and back
// from a lattice position to where it is drawn. World x runs along the columns, world
// y down the rows, the board's centre at the origin, a cell 2 units.

#include <cstdint>

#include "board/BoardPositions.h"

// The edge whose turned square (corners at its two end corners and at the centres of
// the two cells beside it) holds the point. Points on a border between two squares go
// to the one reached by increasing i + j or j - i; a corner or a cell centre picks
// the edge just right of it. The result always has Row + Col odd.
TLatticePos PickEdge(double wx, double wy, int rowCount, int colCount);

// Lattice row and column strictly inside the frame, where a wall run may start.
bool IsInteriorEdge(int32_t row, int32_t col, int rowCount, int colCount);

// The cell (row, column) whose square between its grid lines holds the point; a
// point exactly on a grid line goes to the even row or column. May lie off the board.
TLatticePos PickCell(double wx, double wy, int rowCount, int colCount);

bool IsOnBoard(const TLatticePos& cell, int rowCount, int colCount);

struct TWorldPoint {
  double X = 0;
  double Y = 0;
};

// Lattice position (i, j), a site or a point between sites: the frame's corners are
// (0, 0) and (2 rowCount, 2 colCount), one lattice step is one world unit.
constexpr TWorldPoint WorldOfLattice(double i, double j, int rowCount, int colCount) {
  return TWorldPoint{j - colCount, i - rowCount};
}

// The centre of cell (row, col), its lattice site.
constexpr TWorldPoint WorldOfCell(int row, int col, int rowCount, int colCount) {
  return WorldOfLattice(LatticeLineOfCell(row), LatticeLineOfCell(col), rowCount, colCount);
}
