#pragma once
// The problem painted as the engine solved it, for the solution view and pictures.

#include <cstdint>
#include <memory>
#include <vector>

#include "board/Board.h"

// The board's problem picture with every room in its shade of a painting of the
// puzzle read from that board (one shade per room of the puzzle).
std::shared_ptr<const TBoard> PaintedPicture(const TBoard& board, const std::vector<uint8_t>& shades);
