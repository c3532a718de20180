#pragma once
// Rounding of reals to integers: to the nearest integer, an exact half going to the
// even neighbour (2.5 gives 2, 3.5 gives 4), whatever the floating-point mode.

#include <cstdint>

double RoundHalfEven(double value);

// RoundHalfEven as a signed 32-bit integer; a result outside that range raises the
// range error, naming what was rounded.
int32_t RoundToInt32(double value, const char* what);
