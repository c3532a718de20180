#pragma once
// The one painter of the board, for the screen and for every picture: it knows how
// the board looks (room colours, symbols, grid, walls, outline, line widths) and in
// what order the parts are laid down, and paints them on a medium.

#include <QString>
#include <cstdint>

#include "board/Board.h"
#include "display/BoardMedium.h"

class TBoardPainter {
 public:
  TBoardPainter(TBoardMedium& medium, const TBoard& board) : Medium(medium), Board(board) {}

  // Line widths in pixels of the screen, or of a picture.
  static constexpr int OutlineWidth = 5;
  static constexpr int GridWidth = 1;
  static constexpr int ThinEdgeWidth = 1;
  static constexpr int ThickEdgeWidth = 5;
  static constexpr TColor SymbolColor = clBlue;

  // The colour a room of the given TRoomColor is painted in.
  static TColor RoomColor(uint8_t color);
  // The text a cell's mark is written as; empty for no mark.
  static QString SymbolText(uint8_t mark);

  // The page, the outline and the grid: the board without its cells and walls.
  void PaintFrame();
  // The edge at site (i, j) anew, as it is now.
  void PaintEdge(int i, int j);
  // The cell at site (i, j) anew, as it is now.
  void PaintCell(int i, int j);
  // The frame, then every wall and cell.
  void PaintBoard();

 private:
  void RestoreLinesAtEnds(int i, int j);
  bool IsOnBoard(int i, int j) const;
  bool IsOnFrame(int i, int j) const;

  TBoardMedium& Medium;
  const TBoard& Board;
};
