#pragma once
#include <cstdint>

// One logged solving move: the cell and the button (0 left, 1 right).
struct TMoveRec {
  uint8_t Row = 0;
  uint8_t Col = 0;
  uint8_t Button = 0;
};

constexpr int MoveLogSlots = 65535;  // slots 1 ... 65535; slot 0 is never used
