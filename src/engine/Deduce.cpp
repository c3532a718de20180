#include "engine/Deduce.h"

#include <algorithm>

TExplanation Deduce(TSolver& solver, TBudgetWatch& watch, bool started, int level) {
  TExplanation explanation;
  bool holds = started;
  while (level >= 4 && holds && solver.UnknownRooms() > 0) {
    bool contradiction = false;
    if (!solver.TrialStep(contradiction, watch)) {
      holds = !contradiction;
      break;
    }
    holds = solver.Propagate();
  }
  for (int k = 0; k < solver.TrailSize(); ++k) {
    const TDeduction& step = solver.TrailEntry(k);
    explanation.Steps.push_back(step);
    explanation.Level = std::max(explanation.Level, LevelOf(step.Rule));
  }
  explanation.Contradicted = !holds;
  explanation.Contradiction = solver.LastContradiction();
  explanation.Complete = holds && solver.UnknownRooms() == 0;
  if (holds && !explanation.Complete) explanation.Level = MaxLevel;
  explanation.Level = std::max(explanation.Level, 1);
  return explanation;
}

bool DeducibleAt(const TPuzzle& puzzle, int level, TBudgetWatch& watch, std::vector<uint8_t>* deduced) {
  TSolver solver(puzzle);
  solver.SetRuleLevel(std::min(level, 3));
  const bool started = solver.Start();
  const bool complete = Deduce(solver, watch, started, level).Complete;
  if (deduced) *deduced = solver.Shades();
  return complete;
}
