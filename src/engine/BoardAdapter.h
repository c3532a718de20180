#pragma once
// The one place where the engine meets the board model: from a board to the engine's
// puzzle and painting, and from a puzzle back to a board that the problem text writer
// can write.

#include <cstdint>
#include <string>
#include <vector>

#include "board/Board.h"
#include "engine/Puzzle.h"

// Analyses the board's rooms (TBoard::AnalyzeRooms, which renumbers them: give it a
// copy of a board in play) and builds the puzzle from them. A room of more than 255
// cells gives a puzzle without rooms and the defect RoomTooLarge.
TPuzzle ReadPuzzle(TBoard& board);

// The colours of the rooms as the board holds them now (index k is room k + 1 of the
// board), for a hint on the player's painting. The board's rooms must be the ones
// the puzzle was read from.
std::vector<uint8_t> ReadPainting(const TBoard& board, const TPuzzle& puzzle);

// Draws the puzzle onto the board: size, a wall between side-by-side cells of
// different rooms, the symbols. Rooms are not analysed.
void WritePuzzle(const TPuzzle& puzzle, TBoard& board);

// The puzzle as problem text, written by the application's own writer.
std::string FormatPuzzleText(const TPuzzle& puzzle);

// The board's cells of the puzzle's rooms, room after room; numbers that name no room
// of the puzzle are passed over.
std::vector<TCellPos> CellsOfRooms(const TPuzzle& puzzle, const std::vector<int32_t>& rooms);

// One shade per cell, row by row, from one shade per room.
std::vector<uint8_t> CellShades(const TPuzzle& puzzle, const std::vector<uint8_t>& shades);

// Colours the board's rooms with one shade per room of the puzzle read from it, as
// ReadPainting reads them.
void WritePainting(const std::vector<uint8_t>& shades, TBoard& board);
