#include "engine/Engine.h"

#include "engine/Budget.h"
#include "engine/Deduce.h"
#include "rules/PaintingVerdict.h"
#include "engine/QuickPair.h"
#include "engine/Search.h"

namespace {

std::vector<int32_t> DifferingRooms(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  std::vector<int32_t> rooms;
  for (std::size_t room = 0; room < a.size(); ++room) {
    if (a[room] != b[room]) rooms.push_back(static_cast<int32_t>(room));
  }
  return rooms;
}

// Whether the room, painted the shade, makes a 2×2 block of that shade with the rooms
// the shades give it.
bool MakesBlock(const TProblemTopology& puzzle, const std::vector<uint8_t>& shades, int room, uint8_t shade) {
  const auto takes = [&](int row, int col) {
    if (row < 0 || col < 0 || row >= puzzle.Rows || col >= puzzle.Cols) return false;
    const int other = puzzle.CellRoom[row * puzzle.Cols + col];
    return other == room || shades[other] == shade;
  };
  for (int k = puzzle.RoomCellStart[room]; k < puzzle.RoomCellStart[room + 1]; ++k) {
    const int row = puzzle.RowOf(puzzle.RoomCells[k]);
    const int col = puzzle.ColOf(puzzle.RoomCells[k]);
    for (const int top : {row - 1, row})
      for (const int left : {col - 1, col})
        if (takes(top, left) && takes(top, left + 1) && takes(top + 1, left) && takes(top + 1, left + 1)) return true;
  }
  return false;
}

}  // namespace

TCheckResult CheckPuzzle(const TProblemTopology& puzzle, const TEngineControl& control) {
  TCheckResult result;
  result.Defect = FindDefect(puzzle);
  if (result.Defect != TBoardDefect::None) {
    result.Count = TSolutionCount::Refused;
    return result;
  }
  TBudgetWatch watch(control);
  TSolver solver(puzzle);
  // The deductions up to single trials give the level, and leave the search only what
  // they could not decide; a pair found on an open board needs no level and no search.
  std::optional<TSolutionPair> pair;
  TExplanation explanation = DeduceUnlessOpen(solver, watch, pair);
  if (pair) {
    result.Count = TSolutionCount::Several;
    result.DifferingRooms = DifferingRooms(pair->First, pair->Second);
    result.Solution = std::move(pair->First);
    result.OtherSolution = std::move(pair->Second);
  } else if (explanation.Contradicted) {
    result.Count = TSolutionCount::None;
    result.Contradiction = explanation.Contradiction;
  } else if (watch.Exhausted()) {
    result.Deduced = solver.Shades();
  } else if (explanation.Complete) {
    const bool solution = IsSolution(puzzle, solver.Shades());
    result.Count = solution ? TSolutionCount::One : TSolutionCount::None;
    if (solution) result.Solution = solver.Shades();
    result.Level = solution ? explanation.Level : 0;
  } else {
    TCountOutcome outcome = CountToTwo(solver, watch);
    result.Count = outcome.Count;
    switch (outcome.Count) {
      case TSolutionCount::One:
        result.Solution = std::move(outcome.First);
        result.Level = MaxLevel;
        break;
      case TSolutionCount::Several:
        result.DifferingRooms = DifferingRooms(outcome.First, outcome.Second);
        result.Solution = std::move(outcome.First);
        result.OtherSolution = std::move(outcome.Second);
        break;
      case TSolutionCount::Undetermined: result.Deduced = solver.Shades(); break;
      case TSolutionCount::None:
      case TSolutionCount::Refused: break;
    }
  }
  result.Nodes = watch.Nodes();
  watch.Report(1, 1);
  return result;
}

TExplanation ExplainPuzzle(const TProblemTopology& puzzle, const TEngineControl& control) {
  if (FindDefect(puzzle) != TBoardDefect::None) return TExplanation{};
  TBudgetWatch watch(control);
  TSolver solver(puzzle);
  std::optional<TSolutionPair> pair;
  return DeduceUnlessOpen(solver, watch, pair);
}

THint FindHint(const TProblemTopology& puzzle, const std::vector<uint8_t>& painting, const TEngineControl& control) {
  THint hint;
  hint.Defect = FindDefect(puzzle);
  if (hint.Defect != TBoardDefect::None) {
    hint.Kind = THintKind::Refused;
    return hint;
  }
  TBudgetWatch watch(control);
  auto contradicts = [&hint](const TSolver& broken) {
    hint.Kind = THintKind::Contradicts;
    hint.Rooms = broken.LastContradiction().Rooms;
    return hint;
  };
  auto undetermined = [&hint] {
    hint.Kind = THintKind::Undetermined;
    return hint;
  };
  // A step from a painting that no solution extends would lead the player further
  // astray: such a painting is told as wrong before anything else.
  // On an open board a pair built on the painting shows at once that it extends.
  TSolver whole(puzzle);
  if (!whole.Place(painting) || !whole.Propagate()) return contradicts(whole);
  const std::optional<TSolutionPair> pair = PairOnOpenBoard(whole, watch);
  const bool open = pair.has_value();
  const bool extends = open || whole.Probe(watch, false);
  if (watch.Exhausted()) return undetermined();
  if (!extends) return contradicts(whole);
  const TSolutionCount count = open ? TSolutionCount::Several
                               : whole.UnknownRooms() == 0
                                   ? (IsSolution(puzzle, whole.Shades()) ? TSolutionCount::One : TSolutionCount::None)
                                   : CountToTwo(whole, watch).Count;
  if (count == TSolutionCount::Undetermined) return undetermined();
  if (count == TSolutionCount::None) {
    hint.Kind = THintKind::Contradicts;
    return hint;
  }

  TSolver solver(puzzle);
  solver.Place(painting);
  if (open) solver.KnowShades(ShadesNearSolution(puzzle, pair->First));
  const std::vector<uint8_t> placed = solver.Shades();
  // The weakest rule that adds anything gives the hint.
  for (int level = MinLevel; level <= PropagationLevel; ++level) {
    solver.SetRuleLevel(level);
    const int mark = solver.TrailSize();
    if (!solver.Propagate()) return contradicts(solver);
    if (solver.TrailSize() > mark) {
      hint.Kind = THintKind::Step;
      hint.Step = solver.TrailEntry(mark);
      // Only the ring rule adds anything at the first level, so the step was taken on
      // the painting as placed.
      hint.Block = hint.Step.Rule == TRule::Ring &&
                   MakesBlock(puzzle, placed, hint.Step.Room, OtherColor(hint.Step.Shade));
      return hint;
    }
  }
  if (solver.UnknownRooms() == 0) {
    hint.Kind = THintKind::Complete;
    return hint;
  }
  const int mark = solver.TrailSize();
  const bool holds = solver.Probe(watch, false, true);
  if (watch.Exhausted()) return undetermined();
  if (!holds) return contradicts(solver);
  hint.Kind = solver.TrailSize() > mark ? THintKind::Step : THintKind::NoStep;
  if (hint.Kind == THintKind::Step) hint.Step = solver.TrailEntry(mark);
  return hint;
}
