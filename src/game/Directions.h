#pragma once
// The four neighbours of a cell, in the order every walk tries them: 1 up, 2 left,
// 3 right, 4 down. Direction d and 5 - d are each other's reverse.

#include <array>

struct TCellStep {
  int Rows;
  int Cols;
};

inline constexpr std::array<TCellStep, 5> DirectionSteps = {{{0, 0}, {-1, 0}, {0, -1}, {0, 1}, {1, 0}}};
