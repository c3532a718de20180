/*
 * Prints the board row by row, taking each cell's colour from its room's entry in shades; cells
 * that are neither road nor bush print a dot.
 */
#include "cli/PaintingGrid.h"

#include "board/Lattice.h"

std::string FormatPaintingGrid(const TProblemTopology& puzzle, const std::vector<uint8_t>& shades) {
  std::string text;
  for (int r = 0; r < puzzle.Rows; ++r) {
    for (int c = 0; c < puzzle.Cols; ++c) {
      const uint8_t shade = shades[puzzle.CellRoom[r * puzzle.Cols + c]];
      text += shade == ColorRoad ? 'R' : shade == ColorBush ? 'B' : '.';
    }
    text += '\n';
  }
  return text;
}
