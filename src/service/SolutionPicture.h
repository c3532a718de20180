#pragma once
// The problem painted as the engine solved it: for the solution view and pictures,
// and as a saved game.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/Board.h"

// The board's problem picture with every room in its shade of a painting of the
// puzzle read from that board (one shade per room of the puzzle).
std::shared_ptr<const TBoard> PaintedPicture(const TBoard& board, const std::vector<uint8_t>& shades);

// The painting as a saved game: the board's problem followed by one click per free
// room (left for road, right for bush) and no time spent, which the application
// replays and then congratulates on. Rooms left unknown get no click, so a partial
// painting makes a game in progress.
std::string FormatSolutionGame(const TBoard& board, const std::vector<uint8_t>& shades);
