#pragma once
// A painting for a terminal.

#include <cstdint>
#include <string>
#include <vector>

#include "board/ProblemTopology.h"

// The painting as lines of R (road) and B (bush), one character per cell.
std::string FormatPaintingGrid(const TProblemTopology& puzzle, const std::vector<uint8_t>& shades);
