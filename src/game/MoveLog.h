#pragma once
#include <array>
#include <cstdint>

#include "board/MoveRec.h"

constexpr int MoveLogSlots = 65535;  // slots 1 ... 65535; slot 0 is never used

// The solving moves in the order they were made, slots 1 ... Count. The Undone moves
// after them, slots Count + 1 ... Count + Undone, were taken back and may be made
// again until the next new move.
struct TMoveLog {
  std::array<TMoveRec, MoveLogSlots + 1> Moves{};
  uint16_t Count = 0;
  uint16_t Undone = 0;

  void Clear() {
    Count = 0;
    Undone = 0;
  }
};
