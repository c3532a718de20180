#pragma once
// The verdict on a full painting, cell by cell, as the game gives it: the solver's
// room-level reasoning is checked against this at every painting it calls a solution.

#include <cstdint>
#include <vector>

#include "engine/Puzzle.h"

// True when every room is painted, every symbol room is road, no ring of one colour
// is closed, the road is joined and the road path from Ｓ to Ｇ passes every ○ and no
// △. Needs a puzzle without defect; shades holds one entry per room.
bool IsSolution(const TPuzzle& puzzle, const std::vector<uint8_t>& shades);
