#pragma once
// A saved game as the application would show it: the problem with the player's moves
// replayed by the game itself, for a hint on that painting.

#include <filesystem>
#include <memory>
#include <vector>

#include "board/ProblemTopology.h"

struct TSavedPainting {
  TProblemTopology Puzzle;
  std::vector<uint8_t> Painting;  // one colour per room of Puzzle, slot 0 unused, empty where empty
};

// Throws std::runtime_error with the application's message when the file is refused.
TSavedPainting ReadSavedPainting(const std::filesystem::path& file);
