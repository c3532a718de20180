/*
 * Tick counts each unit of work and marks the watch spent for good on a stop request, on a count
 * past MaxNodes or on a passed deadline. TimeLeft checks only the stop token and the clock, and
 * Report hands progress to the callback when one is set.
 */
#include "engine/Budget.h"

namespace {
constexpr int64_t ClockInterval = 64;
constexpr int64_t ProgressInterval = 4096;
}  // namespace

TBudgetWatch::TBudgetWatch(const TEngineControl& control) : Control(control) {
  if (control.Budget.MaxTime.count() > 0) {
    HasDeadline = true;
    Deadline = std::chrono::steady_clock::now() + control.Budget.MaxTime;
  }
}

bool TBudgetWatch::Tick() {
  if (Spent) return false;
  ++Count;
  if (Control.Stop.stop_requested()) Spent = true;
  // With MaxNodes 100, the 101st Tick is the first to return false.
  if (Control.Budget.MaxNodes > 0 && Count > Control.Budget.MaxNodes) Spent = true;
  // The clock is read only on every 64th tick, so the deadline can be overrun by up to 63 ticks.
  if (HasDeadline && Count % ClockInterval == 0 && std::chrono::steady_clock::now() >= Deadline) Spent = true;
  if (Count % ProgressInterval == 0) Report(0, 0);
  return !Spent;
}

bool TBudgetWatch::TimeLeft() {
  if (Control.Stop.stop_requested()) Spent = true;
  if (HasDeadline && std::chrono::steady_clock::now() >= Deadline) Spent = true;
  return !Spent;
}

void TBudgetWatch::Report(int done, int total) const { Report(TProgress{Count, done, total}); }

void TBudgetWatch::Report(const TProgress& progress) const {
  if (Control.Progress) Control.Progress(progress);
}
