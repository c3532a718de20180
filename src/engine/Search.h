#pragma once
// Depth-first search over rooms on top of the deductions, counting solutions up to two.

#include <vector>

#include "engine/Budget.h"
#include "engine/Engine.h"
#include "engine/Solver.h"

struct TCountOutcome {
  TSolutionCount Count = TSolutionCount::Undetermined;
  std::vector<uint8_t> First;
  std::vector<uint8_t> Second;
};

// Runs on a solver whose deductions hold (after Propagate returned true); leaves it
// as it found it.
TCountOutcome CountToTwo(TSolver& solver, TBudgetWatch& watch);
