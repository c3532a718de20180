#pragma once
// Where the engine meets the board: a board read as a problem and its painting, and a
// problem drawn back onto a board that the problem text writer can write.

#include <cstdint>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/ProblemTopology.h"

// The problem the board's walls and symbols draw, read without changing the board
// (ReadDrawing): a board in play is read as it is, its rooms numbered as the game
// numbers them. A room of more than 255 cells gives a problem without rooms and the
// defect RoomTooLarge.
TProblemTopology ReadPuzzle(const TBoard& board);

// The colours of the rooms as the board holds them now, for a hint on the player's
// painting. The board's rooms must be the ones the puzzle was read from.
std::vector<uint8_t> ReadPainting(const TBoard& board, const TProblemTopology& puzzle);

// Draws the puzzle onto the board: size, a wall between side-by-side cells of
// different rooms, the symbols. Rooms are not analysed.
void WritePuzzle(const TProblemTopology& puzzle, TBoard& board);

// The puzzle as problem text, written by the application's own writer.
std::string FormatPuzzleText(const TProblemTopology& puzzle);

// The board's cells of the puzzle's rooms, room after room; numbers that name no room
// of the puzzle are passed over.
std::vector<TCellPos> CellsOfRooms(const TProblemTopology& puzzle, const std::vector<int32_t>& rooms);

// One shade per cell, row by row, from one shade per room.
std::vector<uint8_t> CellShades(const TProblemTopology& puzzle, const std::vector<uint8_t>& shades);

// Colours the board's rooms with one shade per room of the puzzle read from it, as
// ReadPainting reads them.
void WritePainting(const std::vector<uint8_t>& shades, TBoard& board);
