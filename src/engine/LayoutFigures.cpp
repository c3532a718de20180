/*
 * Reduces a problem to the counts in TLayoutFigures, with one pass over its rooms and one over its
 * triangles, and gives the end distance that the layout drawing keeps.
 */
#include "engine/LayoutFigures.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool IsTriangle(const TProblemTopology& puzzle, int row, int col) {
  return row >= 0 && col >= 0 && row < puzzle.Rows && col < puzzle.Cols &&
         puzzle.CellSymbol[row * puzzle.Cols + col] == MarkTriangle;
}

}  // namespace

TLayoutFigures MeasureLayout(const TProblemTopology& puzzle) {
  TLayoutFigures figures;
  figures.Rooms = puzzle.RoomCount();
  figures.Cells = puzzle.CellCount();
  for (int room = 1; room <= puzzle.RoomCount(); ++room) {
    // Rooms are numbered from 1, so a room's cells run from RoomCellStart[room] up to the next
    // entry.
    const int size = puzzle.RoomCellStart[room + 1] - puzzle.RoomCellStart[room];
    figures.LargestRoom = std::max(figures.LargestRoom, size);
    figures.RoomsOfFiveOrMore += size >= 5;
    figures.SingleCellRooms += size == 1;
  }
  figures.Circles = static_cast<int>(puzzle.CircleCells.size());
  figures.Triangles = static_cast<int>(puzzle.TriangleCells.size());
  // A missing end is -1 and counts toward neither the border nor the distance.
  for (const int end : {puzzle.StartCell, puzzle.GoalCell}) {
    if (end < 0) continue;
    const int row = puzzle.RowOf(end);
    const int col = puzzle.ColOf(end);
    figures.EndsOnBorder += row == 0 || col == 0 || row + 1 == puzzle.Rows || col + 1 == puzzle.Cols;
  }
  if (puzzle.StartCell >= 0 && puzzle.GoalCell >= 0) {
    figures.StartGoalDistance = std::abs(puzzle.RowOf(puzzle.StartCell) - puzzle.RowOf(puzzle.GoalCell)) +
                                std::abs(puzzle.ColOf(puzzle.StartCell) - puzzle.ColOf(puzzle.GoalCell));
  }
  for (const int cell : puzzle.TriangleCells) {
    const int row = puzzle.RowOf(cell);
    const int col = puzzle.ColOf(cell);
    // Each run is counted from its leftmost or topmost cell, so a run of four △ counts as two
    // lines.
    figures.TriangleLines += IsTriangle(puzzle, row, col + 1) && IsTriangle(puzzle, row, col + 2);
    figures.TriangleLines += IsTriangle(puzzle, row + 1, col) && IsTriangle(puzzle, row + 2, col);
  }
  return figures;
}

// On a 17×17 board this is 16; a one-row board gives 0, which is raised to 1.
int FarEnoughApart(int rows, int cols) { return std::max(1, std::min(rows, cols) - 1); }
