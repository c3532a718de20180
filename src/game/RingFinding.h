#pragma once
// The ring of one colour that a room's colour closes, cell by cell, for showing the
// player why a painting was refused.

#include <cstdint>
#include <vector>

#include "board/Board.h"

// The cells of one ring through the room in the room's present colour, in order
// around the ring; empty when that colour closes none. The rest of the board must be
// free of rings of that colour, as every accepted painting leaves it.
std::vector<TCellPos> FindRing(const TBoard& board, uint16_t room);
