#pragma once
// Time as the game sees it. Solving times are measured on a monotonic clock, so
// that a change of the wall clock cannot change them; the date only labels records.

#include <string>

class TClock {
 public:
  virtual ~TClock() = default;
  // Seconds on a monotonic scale with an arbitrary zero.
  virtual double NowSeconds() const = 0;
  // Today's date as short text for the record book, such as "2026/12/17".
  virtual std::string TodayText() const = 0;
};

// The machine's steady clock and local date.
class TSystemClock : public TClock {
 public:
  double NowSeconds() const override;
  std::string TodayText() const override;
};
