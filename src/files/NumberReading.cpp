/*
 * Reads signed decimal integers one at a time from the front of a text view, and tests whether a
 * remainder holds only blanks and tabs. The caller's view is the state shared between calls: each
 * ReadNumber narrows it for the next.
 */
#include "files/NumberReading.h"

#include <limits>

TNumberRead ReadNumber(std::string_view& rest) {
  std::size_t k = 0;
  while (k < rest.size() && rest[k] == ' ') ++k;
  if (k == rest.size()) return {.Value = 0, .ReachedEnd = true};

  bool negative = false;
  if (rest[k] == '+' || rest[k] == '-') {
    negative = rest[k] == '-';
    ++k;
  }
  const std::size_t firstDigit = k;
  int64_t value = 0;
  bool fits = true;
  // Digits are summed in 64 bits and clamped at 2^31, one past the int32 maximum, so "-2147483648"
  // still fits while longer digit runs cannot overflow.
  constexpr int64_t limit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  while (k < rest.size() && rest[k] >= '0' && rest[k] <= '9') {
    value = value * 10 + (rest[k] - '0');
    if (value > limit) {
      fits = false;
      value = limit;  // keeps the arithmetic in range for the remaining digits
    }
    ++k;
  }
  const bool reachedEnd = k == rest.size();
  TNumberRead result;
  result.ReachedEnd = reachedEnd;
  if (k > firstDigit) {
    const int64_t signedValue = negative ? -value : value;
    if (fits && signedValue >= std::numeric_limits<int32_t>::min() &&
        signedValue <= std::numeric_limits<int32_t>::max()) {
      result.Value = static_cast<int32_t>(signedValue);
    } else {
      result.OutOfRange = negative ? -1 : 1;
    }
  }
  // The stopping character goes too: "12,34" reads 12 and leaves "34"; with no digits, as in "x5",
  // only "x" is removed.
  if (!reachedEnd) rest.remove_prefix(k + 1);
  return result;
}

bool IsBlankText(std::string_view rest) {
  return rest.find_first_not_of(" \t") == std::string_view::npos;
}
