#pragma once
// The board that a picture of the problem shows.

#include <memory>

#include "board/Board.h"

// The board back to its problem with every room drawn empty, symbol rooms included:
// walls and symbols, no dots, rooms numbered as the engine reads them, so a solution
// of the engine can be painted onto it.
std::unique_ptr<TBoard> ProblemPicture(const TBoard& board);
