/*
 * Implements TClock with the steady clock for durations and the local calendar date for labels.
 */
#include "game/Clock.h"

#include <chrono>
#include <ctime>

double TSystemClock::NowSeconds() const {
  const auto sinceZero = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double>(sinceZero).count();
}

std::string TSystemClock::TodayText() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r fills the caller's own tm, so no shared static buffer is involved.
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y/%m/%d", &local);
  return text;
}
