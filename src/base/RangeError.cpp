/*
 * Builds the Japanese range message naming what and its value, then throws.
 */
#include "base/RangeError.h"

void ThrowRangeError(const char* what, long long value) {
  throw TRangeError(std::string("範囲外の値です (") + what + " = " + std::to_string(value) + ")");
}
