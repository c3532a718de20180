#pragma once
// Keeps one call within its budget: counts units of work (search nodes, trials),
// watches the clock and the stop token, and passes progress on now and then.

#include <chrono>
#include <cstdint>

#include "engine/Engine.h"

class TBudgetWatch {
 public:
  explicit TBudgetWatch(const TEngineControl& control);

  // One unit of work; false once the budget is spent or a stop was asked for.
  bool Tick();
  bool Exhausted() const { return Spent; }
  // Looks at the clock and the stop token now; false once either ends the call.
  bool TimeLeft();
  int64_t Nodes() const { return Count; }
  void Report(int done, int total) const;
  void Report(const TProgress& progress) const;

 private:
  const TEngineControl& Control;
  std::chrono::steady_clock::time_point Deadline;
  bool HasDeadline = false;
  int64_t Count = 0;
  bool Spent = false;
};
