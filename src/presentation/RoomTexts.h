#pragma once
// Rooms in words: "3 行 5 列の部屋", named by their first cell.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>

#include "board/ProblemTopology.h"

// The rooms named one after another, "，" between them; numbers that name no room of
// the puzzle are passed over. Past the first `shown` rooms the rest are counted
// (" ほか 3 部屋").
std::string RoomList(const TProblemTopology& puzzle, std::span<const int32_t> rooms,
                     std::size_t shown = std::numeric_limits<std::size_t>::max());
