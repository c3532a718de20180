#pragma once
#include <cstdint>

// One logged solving move: the cell and the button. A saved game may hold any byte
// as its button; such a move does nothing.
struct TMoveRec {
  // The buttons that make moves: left paints road (and puts a dot on it), right bush.
  static constexpr uint8_t Left = 0;
  static constexpr uint8_t Right = 1;

  uint8_t Row = 0;
  uint8_t Col = 0;
  uint8_t Button = 0;
};
