#pragma once
// Deductions level by level, as grading, explaining, hints and generating use them.

#include <optional>

#include "engine/Budget.h"
#include "engine/Engine.h"
#include "engine/QuickPair.h"
#include "engine/Solver.h"

// From the symbols on a fresh solver: the rules of level 1, then 2, then 3 each to
// their fixpoint, then (from level 4) trials on every undecided room, until every room
// is known, nothing more follows, or level is reached. The explanation lists the whole
// trail; its level is the first at which every room was known (MaxLevel when none).
TExplanation Deduce(TSolver& solver, TBudgetWatch& watch, int level);

// On an open board, where the rules without trials leave most rooms undecided, two
// solutions built from what the solver's rules deduced (see FindQuickPair); nothing
// on any other board, or when the construction does not come out.
std::optional<TSolutionPair> PairOnOpenBoard(const TSolver& solver, TBudgetWatch& watch);

// Deduce up to single trials, except that an open board stops before the trials when
// PairOnOpenBoard gives pair: the trials alone take time that grows with the square
// of its rooms, and the answer, two solutions or more, is known without them.
TExplanation DeduceUnlessOpen(TSolver& solver, TBudgetWatch& watch, std::optional<TSolutionPair>& pair);

// True when deductions up to the level paint every room: the problem then has exactly
// one solution, and its level is at most this one. deduced, if given, receives what
// the deductions painted.
bool DeducibleAt(const TProblemTopology& puzzle, int level, TBudgetWatch& watch, std::vector<uint8_t>* deduced = nullptr);
