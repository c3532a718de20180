/*
 * Converts between a board and a problem topology in both directions. A topology numbers its cells
 * from zero, row by row, and CellOfTopologyIndex turns such an index into a board cell. Room
 * numbers start at 1, so the per-room vectors here are one longer than the room count and leave
 * index 0 unused.
 */
#include "engine/BoardAdapter.h"

#include <memory>

#include "files/ProblemText.h"

TProblemTopology ReadPuzzle(const TBoard& board) { return ReadDrawing(board); }

std::vector<uint8_t> ReadPainting(const TBoard& board, const TProblemTopology& puzzle) {
  // Index 0 holds ColorEmpty so that room numbers index the vector directly.
  std::vector<uint8_t> painting(static_cast<std::size_t>(puzzle.RoomCount()) + 1, ColorEmpty);
  for (int room = 1; room <= puzzle.RoomCount(); ++room) painting[room] = board.Rooms[room].Color;
  return painting;
}

void WritePuzzle(const TProblemTopology& puzzle, TBoard& board) {
  // Size is set before ClearBoard, so the board is cleared at the puzzle's size.
  board.RowCount = static_cast<uint8_t>(puzzle.Rows);
  board.ColCount = static_cast<uint8_t>(puzzle.Cols);
  board.ClearBoard();
  for (int r = 1; r <= puzzle.Rows; ++r) {
    for (int c = 1; c <= puzzle.Cols; ++c) {
      const int cell = puzzle.CellAt(r, c);
      const TCellPos position = CellOfTopologyIndex(cell, puzzle.Cols);
      board.Cell(r, c).Mark = puzzle.CellSymbol[cell];
      // Each cell looks only right (cell + 1) and down (cell + Cols), so every wall between two
      // rooms is set once, and the last column and row look nowhere past the board.
      if (c < puzzle.Cols && puzzle.CellRoom[cell + 1] != puzzle.CellRoom[cell]) {
        const TLatticePos wall = EdgeBesideCell(position, 0, 1);
        board.Lattice(wall.Row, wall.Col).Kind = KindThick;
      }
      if (r < puzzle.Rows && puzzle.CellRoom[cell + puzzle.Cols] != puzzle.CellRoom[cell]) {
        const TLatticePos wall = EdgeBesideCell(position, 1, 0);
        board.Lattice(wall.Row, wall.Col).Kind = KindThick;
      }
    }
  }
}

std::string FormatPuzzleText(const TProblemTopology& puzzle) {
  auto board = std::make_unique<TBoard>();
  WritePuzzle(puzzle, *board);
  return FormatProblemText({*board});
}

std::vector<TCellPos> CellsOfRooms(const TProblemTopology& puzzle, const std::vector<int32_t>& rooms) {
  std::vector<TCellPos> cells;
  for (const int32_t room : rooms) {
    if (room < 1 || room > puzzle.RoomCount()) continue;
    // RoomCellStart[room] up to RoomCellStart[room + 1] is the slice of RoomCells that holds this
    // room's cells.
    for (int k = puzzle.RoomCellStart[room]; k < puzzle.RoomCellStart[room + 1]; ++k) {
      cells.push_back(CellOfTopologyIndex(puzzle.RoomCells[k], puzzle.Cols));
    }
  }
  return cells;
}

std::vector<uint8_t> CellShades(const TProblemTopology& puzzle, const std::vector<uint8_t>& shades) {
  std::vector<uint8_t> cells(static_cast<std::size_t>(puzzle.CellCount()));
  // shades is indexed by room number and must have at least RoomCount + 1 entries.
  for (int cell = 0; cell < puzzle.CellCount(); ++cell) cells[cell] = shades[puzzle.CellRoom[cell]];
  return cells;
}

void WritePainting(const std::vector<uint8_t>& shades, TBoard& board) {
  // Starts at 1, passing over the unused index 0.
  for (std::size_t room = 1; room < shades.size(); ++room) board.Rooms[room].Color = static_cast<TRoomColor>(shades[room]);
}
