#pragma once
// Numbers in the problem text are read one after another from the front of a line,
// the way the runtime's integer parsing reports where it stopped.

#include <cstdint>
#include <optional>
#include <string_view>

struct TNumberRead {
  // Nothing when no digit follows the blanks and the sign, or the value does not fit
  // 32 bits.
  std::optional<int32_t> Value;
  // Digits were there but their value does not fit 32 bits: +1 above the range,
  // -1 below it, 0 otherwise.
  int OutOfRange = 0;
  // The number ran to the end of the text, which is then left as it was.
  bool ReachedEnd = false;
};

// Skips blanks, then reads an optional sign and decimal digits. The character that
// ends the number is removed from `rest` together with everything before it; a
// number that reaches the end removes nothing, so reading again gives it again. An
// empty remainder reads as 0.
TNumberRead ReadNumber(std::string_view& rest);

// True when `rest` holds nothing but blanks and tabs.
bool IsBlankText(std::string_view rest);
