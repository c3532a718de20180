#pragma once
// The ring of one colour that giving a room that colour closes, cell by cell, for
// showing the player why a painting was refused.

#include <cstdint>
#include <vector>

#include "board/ProblemTopology.h"
#include "rules/RoomPainting.h"

// The cells of one ring of the colour through the room, as the painting would be
// with the room in that colour, in order around the ring; empty when that colour
// closes none there. The rest of the painting must be free of rings of that colour,
// as every accepted painting leaves it.
std::vector<int32_t> FindRingCells(const TProblemTopology& topology, const TRoomPainting& painting, int room,
                                   uint8_t color);
