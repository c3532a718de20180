#pragma once
// Deductions up to a level, as grading, explaining and generating use them.

#include "engine/Budget.h"
#include "engine/Engine.h"
#include "engine/Solver.h"

constexpr int TrialLevel = 4;  // the strongest level reached without search
constexpr int MaxLevel = 5;

// On a started solver (started tells whether Start held), adds trials when the level
// allows them (4 and up) until every room is known or nothing more follows; the
// explanation lists the whole trail from the symbols on. The solver's rule level must
// already be min(level, 3).
TExplanation Deduce(TSolver& solver, TBudgetWatch& watch, bool started, int level);

// True when deductions up to the level paint every room: the problem then has exactly
// one solution, and its level is at most this one. deduced, if given, receives what
// the deductions painted.
bool DeducibleAt(const TPuzzle& puzzle, int level, TBudgetWatch& watch, std::vector<uint8_t>* deduced = nullptr);
