#pragma once
// 続きから's list in words: a row for each game in progress.

#include <string>

#include "game/KeptGames.h"

// The problem's name, its size, the time and moves played, and when it was last
// played (local time), on three lines.
std::string KeptGameRowText(const TKeptGame& game);
const char* NoKeptGamesText();
