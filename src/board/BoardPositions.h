#pragma once
// Where things are on the board, and the one place that turns one way of naming a
// place into another. A cell is named by its row and column counted from 1, as the
// player, the problem file and a saved game count them; the topology numbers cells
// row by row from 0; the lattice holds cells, edges and corners in one grid, cell
// (r, c) at site (2r - 1, 2c - 1), the edge between two side-by-side cells at the
// site between theirs, the frame lines at 0 and at twice the row or column count.

#include <cstdint>

// A site of the lattice, or an edge given by its site (Row + Col odd).
struct TLatticePos {
  int32_t Row = 0;
  int32_t Col = 0;

  friend bool operator==(const TLatticePos&, const TLatticePos&) = default;
};

// A cell of the board, row and column counted from 1.
struct TCellPos {
  uint8_t Row = 0;
  uint8_t Col = 0;

  friend bool operator==(const TCellPos&, const TCellPos&) = default;
};

// The lattice row (or column) of a cell's row (or column), and the frame line after
// the last of count rows (or columns).
constexpr int LatticeLineOfCell(int rowOrCol) { return 2 * rowOrCol - 1; }
constexpr int FarFrameLine(int count) { return 2 * count; }

// The cell's row (or column) of a lattice row (or column) of cells.
constexpr int CellLineOfLattice(int line) { return (line + 1) / 2; }

constexpr TLatticePos LatticeOfCell(TCellPos cell) { return {LatticeLineOfCell(cell.Row), LatticeLineOfCell(cell.Col)}; }
constexpr TCellPos CellOfLattice(TLatticePos site) {
  return {static_cast<uint8_t>(CellLineOfLattice(site.Row)), static_cast<uint8_t>(CellLineOfLattice(site.Col))};
}

// The edge on the side of a cell that faces one step (rowStep, colStep) away, one of
// them 0 and the other -1 or 1: the wall between it and the cell there, or the frame.
constexpr TLatticePos EdgeBesideCell(TCellPos cell, int rowStep, int colStep) {
  return {LatticeLineOfCell(cell.Row) + rowStep, LatticeLineOfCell(cell.Col) + colStep};
}

// A cell's number in the topology of a board of cols columns, and back.
constexpr int TopologyIndexOfCell(int row, int col, int cols) { return (row - 1) * cols + col - 1; }
constexpr TCellPos CellOfTopologyIndex(int index, int cols) {
  return {static_cast<uint8_t>(index / cols + 1), static_cast<uint8_t>(index % cols + 1)};
}
