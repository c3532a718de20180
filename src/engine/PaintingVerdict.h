#pragma once
// The verdict on a full painting, cell by cell, as the game gives it: the solver's
// room-level reasoning is checked against this at every painting it calls a solution.
// It does not share the game's walk (game/CycleCheck) on purpose: the exhaustive test
// compares the two, which proves something only while they are written apart.

#include <cstdint>
#include <vector>

#include "board/ProblemTopology.h"

// True when every room is painted, every symbol room is road, no ring of one colour
// is closed, the road is joined and the road path from Ｓ to Ｇ passes every ○ and no
// △. Needs a puzzle without defect; shades holds one entry per room, slot 0 unused.
bool IsSolution(const TProblemTopology& puzzle, const std::vector<uint8_t>& shades);
