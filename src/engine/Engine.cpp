#include "engine/Engine.h"

#include "engine/Budget.h"
#include "engine/Deduce.h"
#include "engine/PaintingVerdict.h"
#include "engine/Search.h"

namespace {

std::vector<int32_t> DifferingRooms(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  std::vector<int32_t> rooms;
  for (std::size_t room = 0; room < a.size(); ++room) {
    if (a[room] != b[room]) rooms.push_back(static_cast<int32_t>(room));
  }
  return rooms;
}

const char* ShadeName(uint8_t shade) { return shade == ShadeRoad ? "道" : "草むら"; }

std::string RoomList(const TPuzzle& puzzle, const std::array<int32_t, 2>& rooms) {
  std::string text;
  for (const int32_t room : rooms) {
    if (room < 0) continue;
    if (!text.empty()) text += "，";
    text += DescribeRoom(puzzle, room);
  }
  return text;
}

}  // namespace

TCheckResult CheckPuzzle(const TPuzzle& puzzle, const TEngineControl& control) {
  TCheckResult result;
  if (puzzle.Defect != TBoardDefect::None) {
    result.Count = TSolutionCount::Refused;
    result.Defect = puzzle.Defect;
    return result;
  }
  TBudgetWatch watch(control);
  TSolver solver(puzzle);
  // The deductions up to single trials give the level, and leave the search only what
  // they could not decide.
  const TExplanation explanation = Deduce(solver, watch, TrialLevel);
  if (explanation.Contradicted) {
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

TExplanation ExplainPuzzle(const TPuzzle& puzzle, const TEngineControl& control) {
  if (puzzle.Defect != TBoardDefect::None) return TExplanation{};
  TBudgetWatch watch(control);
  TSolver solver(puzzle);
  return Deduce(solver, watch, TrialLevel);
}

THint FindHint(const TPuzzle& puzzle, const std::vector<uint8_t>& painting, const TEngineControl& control) {
  THint hint;
  if (puzzle.Defect != TBoardDefect::None) {
    hint.Kind = THintKind::Refused;
    hint.Defect = puzzle.Defect;
    return hint;
  }
  TBudgetWatch watch(control);
  TSolver solver(puzzle);
  auto contradicts = [&hint, &solver] {
    hint.Kind = THintKind::Contradicts;
    hint.Rooms = solver.LastContradiction().Rooms;
    return hint;
  };
  if (!solver.Place(painting)) return contradicts();
  // The weakest rule that adds anything gives the hint.
  for (int level = MinLevel; level <= PropagationLevel; ++level) {
    solver.SetRuleLevel(level);
    const int mark = solver.TrailSize();
    if (!solver.Propagate()) return contradicts();
    if (solver.TrailSize() > mark) {
      hint.Kind = THintKind::Step;
      hint.Step = solver.TrailEntry(mark);
      return hint;
    }
  }
  if (solver.UnknownRooms() == 0) {
    hint.Kind = IsSolution(puzzle, solver.Shades()) ? THintKind::Complete : THintKind::Contradicts;
    return hint;
  }
  const int mark = solver.TrailSize();
  const bool holds = solver.Probe(watch, false, true);
  if (watch.Exhausted()) {
    hint.Kind = THintKind::Undetermined;
    return hint;
  }
  if (!holds) return contradicts();
  if (solver.TrailSize() > mark) {
    hint.Kind = THintKind::Step;
    hint.Step = solver.TrailEntry(mark);
    return hint;
  }
  // Nothing short of search follows; a painting that no solution extends is still
  // worth telling.
  const TCountOutcome outcome = CountToTwo(solver, watch);
  hint.Kind = outcome.Count == TSolutionCount::None           ? THintKind::Contradicts
              : outcome.Count == TSolutionCount::Undetermined ? THintKind::Undetermined
                                                              : THintKind::NoStep;
  return hint;
}

std::string DescribeStep(const TPuzzle& puzzle, const TDeduction& step) {
  std::string text = DescribeRoom(puzzle, step.Room) + "は" + ShadeName(step.Shade) + "：" + NameOf(step.Rule);
  const std::string because = RoomList(puzzle, step.Because);
  if (!because.empty()) text += "（" + because + "）";
  return text;
}

std::string DescribeHint(const TPuzzle& puzzle, const THint& hint) {
  switch (hint.Kind) {
    case THintKind::Step: return DescribeStep(puzzle, hint.Step);
    case THintKind::Contradicts: {
      const std::string rooms = RoomList(puzzle, hint.Rooms);
      if (rooms.empty()) return "この塗り方はすでに決まりに反しています";
      return "この塗り方はすでに決まりに反しています：" + rooms;
    }
    case THintKind::NoStep: return "一手で決まる部屋はありません：仮に塗って試してください";
    case THintKind::Complete: return "すべての部屋が正しく塗られています";
    case THintKind::Refused: return "この問題は解けません：" + DescribeDefect(puzzle);
    case THintKind::Undetermined: return "時間内にヒントが見つかりませんでした";
  }
  return {};
}
