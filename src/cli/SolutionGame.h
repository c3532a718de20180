#pragma once
// A solution written as a saved game: the problem followed by one click per free room
// (left for road, right for bush) and no time spent, which the application replays
// and then congratulates on.

#include <string>
#include <vector>

#include "board/Board.h"
#include "board/ProblemTopology.h"

// The board's rooms must be the ones the puzzle was read from. Rooms left unknown get
// no click, so a partial painting makes a game in progress.
std::string FormatSolutionGame(const TBoard& board, const std::vector<uint8_t>& solution);

// The painting as lines of R (road) and B (bush), one character per cell.
std::string FormatPaintingGrid(const TProblemTopology& puzzle, const std::vector<uint8_t>& shades);
