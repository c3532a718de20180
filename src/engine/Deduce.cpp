/*
 * Deduce raises the rule level step by step on one solver: propagation up to PropagationLevel,
 * then probing. DeduceUnlessOpen propagates first and tries a quick pair on an open board before
 * paying for trials. DeducibleAt runs Deduce on a fresh solver and reports completeness.
 */
#include "engine/Deduce.h"

#include <algorithm>

TExplanation Deduce(TSolver& solver, TBudgetWatch& watch, int level) {
  TExplanation explanation;
  bool holds = solver.Place({});
  int completeAt = 0;
  // A painting that the weaker rules complete still goes through the rules of every
  // level without trials, which would see it break the path.
  for (int reached = MinLevel; holds && reached <= level && !watch.Exhausted(); ++reached) {
    // A painting completed at, say, level 1 still runs the remaining propagation levels, but never
    // the trials.
    if (completeAt > 0 && reached > PropagationLevel) break;
    solver.SetRuleLevel(std::min(reached, PropagationLevel));
    holds = reached <= PropagationLevel ? solver.Propagate() : solver.Probe(watch, false);
    if (holds && completeAt == 0 && solver.UnknownRooms() == 0) completeAt = reached;
  }
  for (int k = 0; k < solver.TrailSize(); ++k) explanation.Steps.push_back(solver.TrailEntry(k));
  // A false result after the budget ran out may only mean the probe was cut short, so it is not
  // reported as a contradiction.
  explanation.Contradicted = !holds && !watch.Exhausted();
  explanation.Contradiction = solver.LastContradiction();
  explanation.Complete = holds && solver.UnknownRooms() == 0;
  // A painting first completed at level 2 gets level 2, even though later levels ran on it.
  explanation.Level = explanation.Complete ? completeAt : MaxLevel;
  return explanation;
}

std::optional<TSolutionPair> PairOnOpenBoard(const TSolver& solver, TBudgetWatch& watch) {
  // With 10 rooms, 5 unknown gives 10 <= 10 and no pair, while 6 unknown tries one.
  if (2 * solver.UnknownRooms() <= solver.Puzzle().RoomCount()) return std::nullopt;
  return FindQuickPair(solver.Puzzle(), solver.Shades(), watch);
}

TExplanation DeduceUnlessOpen(TSolver& solver, TBudgetWatch& watch, std::optional<TSolutionPair>& pair) {
  TExplanation explanation = Deduce(solver, watch, PropagationLevel);
  if (explanation.Complete || explanation.Contradicted || watch.Exhausted()) return explanation;
  pair = PairOnOpenBoard(solver, watch);
  // With a pair, the propagation-only explanation is returned and the trials are skipped.
  return pair ? explanation : Deduce(solver, watch, TrialLevel);
}

bool DeducibleAt(const TProblemTopology& puzzle, int level, TBudgetWatch& watch, std::vector<uint8_t>* deduced) {
  TSolver solver(puzzle);
  const bool complete = Deduce(solver, watch, level).Complete;
  if (deduced) *deduced = solver.Shades();
  return complete;
}
