#include "engine/Deduce.h"

#include <algorithm>

TExplanation Deduce(TSolver& solver, TBudgetWatch& watch, int level) {
  TExplanation explanation;
  bool holds = solver.Place({});
  int reached = MinLevel;
  for (; holds && reached <= level; ++reached) {
    solver.SetRuleLevel(std::min(reached, PropagationLevel));
    holds = reached <= PropagationLevel ? solver.Propagate() : solver.Probe(watch, false);
    if (solver.UnknownRooms() == 0 || watch.Exhausted()) break;
  }
  for (int k = 0; k < solver.TrailSize(); ++k) explanation.Steps.push_back(solver.TrailEntry(k));
  explanation.Contradicted = !holds && !watch.Exhausted();
  explanation.Contradiction = solver.LastContradiction();
  explanation.Complete = holds && solver.UnknownRooms() == 0;
  explanation.Level = explanation.Complete ? std::min(reached, level) : MaxLevel;
  return explanation;
}

bool DeducibleAt(const TPuzzle& puzzle, int level, TBudgetWatch& watch, std::vector<uint8_t>* deduced) {
  TSolver solver(puzzle);
  const bool complete = Deduce(solver, watch, level).Complete;
  if (deduced) *deduced = solver.Shades();
  return complete;
}
