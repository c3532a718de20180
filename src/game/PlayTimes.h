#pragma once
#include <cstdint>

// The play clock in whole seconds: the time shown and recorded, the play before the
// current clock segment, that segment's start on the monotonic clock, and the
// problem's best time (NoRecordSeconds when the book has none).
struct TPlayTimes {
  int32_t ElapsedSeconds = 0;
  int32_t BaseSeconds = 0;
  double StartTime = 0;
  int32_t BestSeconds = 0;
};
