#pragma once
// Puzzles for engine tests, drawn the way the core tests draw boards: one string per
// cell row, the same letter side by side for one room; marks S, G, o (○), x (△), '.'.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/ProblemTopology.h"

TProblemTopology DrawPuzzle(const std::vector<std::string>& rooms, const std::vector<std::string>& marks);

// A problem file of the committed benchmark sets, as the engine reads it.
TProblemTopology ReadPuzzleFile(const std::filesystem::path& file);
