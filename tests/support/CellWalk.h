#pragma once
// A second judge of paintings for tests, cell by cell, written apart from the rules'
// room-level code (rules/) that the game and the engine share: a test that holds the
// rules to it proves something only while the two stay apart.

#include <cstdint>
#include <vector>

#include "board/ProblemTopology.h"

// Whether the cells of the room's colour joined to the room's cells close a ring;
// the room must be painted.
bool CellWalkFindsRing(const TProblemTopology& puzzle, const std::vector<uint8_t>& shades, int room);

// True when every room is painted, every symbol room is road, no ring of one colour
// is closed, the road is joined and the road path from Ｓ to Ｇ passes every ○ and no
// △. Needs a puzzle without defect; shades holds one entry per room, slot 0 unused.
bool CellWalkAccepts(const TProblemTopology& puzzle, const std::vector<uint8_t>& shades);
