#pragma once
// The failure raised when an index or a counter leaves its range. Handlers do not
// catch it; the window shows its message and the application goes on.

#include <stdexcept>
#include <string>

class TRangeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowRangeError(const char* what, long long value);
