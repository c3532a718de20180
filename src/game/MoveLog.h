#pragma once
#include <array>
#include <cstdint>

#include "board/MoveRec.h"

// The solving moves in the order they were made, slots 1 ... Count.
struct TMoveLog {
  std::array<TMoveRec, MoveLogSlots + 1> Moves{};
  uint16_t Count = 0;
};
