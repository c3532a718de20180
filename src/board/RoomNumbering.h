#pragma once
// The rooms of a board's drawing, numbered without changing the board: 1, 2, ... in
// reading order of each room's first cell, and the cells of each room in the order
// a walk from that cell finds them. The room analysis writes this onto the board;
// the engine reads a problem from it, from a board in play or not.

#include <cstdint>
#include <vector>

#include "board/Board.h"

struct TRoomNumbering {
  // Without Ok there are no rooms: CellRoom is all 0 and FoundCells empty.
  TRoomAnalysis Analysis;
  int RoomCount = 0;
  std::vector<int32_t> CellRoom;     // per cell, row by row from 0
  std::vector<TCellPos> FoundCells;  // every cell, room after room, each in the order found
};

TRoomNumbering NumberRooms(const TBoard& board);
