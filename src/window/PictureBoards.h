#pragma once
// The boards that the engine's tools show apart from the game's own: the problem as
// a picture shows it, and the problem painted as the engine solved it.

#include <cstdint>
#include <memory>
#include <vector>

#include "board/Board.h"
#include "engine/Puzzle.h"

// The problem's walls and symbols, no dots, rooms numbered and every room empty.
std::shared_ptr<TBoard> PictureBoard(const TBoard& board);
// The picture board of board with every room in its colour of a painting of the
// puzzle read from that board (one shade per room of the puzzle).
std::shared_ptr<TBoard> PaintedBoard(const TBoard& board, const TPuzzle& puzzle, const std::vector<uint8_t>& shades);
