#pragma once
#include <optional>
#include <string>

#include "board/Board.h"

// Analyses the board's rooms; when one holds more cells than a room can record,
// returns a message naming its size and its first cell.
std::optional<std::string> FindOversizedRoom(TBoard& board);
