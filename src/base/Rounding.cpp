/*
 * Rounds half to even from the floor and the fraction, then checks the int32 range.
 */
#include "base/Rounding.h"

#include <cmath>
#include <limits>
#include <string>

#include "base/RangeError.h"

double RoundHalfEven(double value) {
  const double below = std::floor(value);
  const double fraction = value - below;
  if (fraction < 0.5) return below;
  if (fraction > 0.5) return below + 1;
  // Negative halves work too: -2.5 has below -3, fmod(-3, 2) is -1, so it gives -2.
  return std::fmod(below, 2) == 0 ? below : below + 1;
}

int32_t RoundToInt32(double value, const char* what) {
  const double rounded = RoundHalfEven(value);
  // The negated test also throws for NaN, whose every comparison is false.
  if (!(rounded >= std::numeric_limits<int32_t>::min() && rounded <= std::numeric_limits<int32_t>::max()))
    throw TRangeError(std::string("範囲外の値です (") + what + " = " + std::to_string(value) + ")");
  return static_cast<int32_t>(rounded);
}
