#pragma once
#include <cstdint>

// The mouse buttons as the game knows them; only left and right make moves.
enum TButton : uint8_t { ButtonLeft = 0, ButtonRight = 1, ButtonOther = 2 };

// One logged solving move: the cell and the button. A saved game may hold any byte
// as its button; such a move does nothing.
struct TMoveRec {
  uint8_t Row = 0;
  uint8_t Col = 0;
  uint8_t Button = 0;
};

constexpr int MoveLogSlots = 65535;  // slots 1 ... 65535; slot 0 is never used
