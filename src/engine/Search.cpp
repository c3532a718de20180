#include "engine/Search.h"

#include "rules/PaintingVerdict.h"

namespace {

struct TFrame {
  int Mark;
  int Room;
  uint8_t Tried;
  bool Both;  // the second shade is being searched
};

enum class TRunEnd : uint8_t { Finished, NodeLimit, OutOfBudget };

// The first run's node limit, and how it grows from run to run.
constexpr int64_t FirstNodeLimit = 512;
constexpr int64_t NodeLimitGrowth = 3;  // halves: the limit grows by half each run

bool Branch(TSolver& solver, int room, uint8_t shade) {
  if (solver.Assign(room, shade, TRule::Search) && solver.Propagate()) return true;
  solver.WeighDeadEnd();
  return false;
}

// One depth-first search from the solver's painting, of at most nodeLimit nodes. A
// solution it meets counts when it differs from the one found before, in this run or
// an earlier one. Finished when it has two, or has searched everything.
TRunEnd SearchRun(TSolver& solver, TBudgetWatch& watch, int64_t nodeLimit, std::vector<TFrame>& frames,
                  TCountOutcome& outcome, int& found) {
  frames.clear();
  int64_t nodes = 0;
  bool holds = true;
  for (;;) {
    if (holds) {
      holds = solver.Probe(watch, true, false, frames.empty() ? -1 : frames.back().Mark);
      if (watch.Exhausted()) return TRunEnd::OutOfBudget;
      if (!holds) {
        solver.WeighDeadEnd();
        continue;
      }
      if (solver.UnknownRooms() == 0) {
        if (IsSolution(solver.Puzzle(), solver.Shades()) && (found == 0 || solver.Shades() != outcome.First)) {
          (found == 0 ? outcome.First : outcome.Second) = solver.Shades();
          if (++found == 2) return TRunEnd::Finished;
        }
        holds = false;
        continue;
      }
      if (!watch.Tick()) return TRunEnd::OutOfBudget;
      if (++nodes > nodeLimit) return TRunEnd::NodeLimit;
      const int room = solver.BranchRoom();
      const uint8_t shade = solver.BranchShade(room);
      frames.push_back(TFrame{solver.TrailSize(), room, shade, false});
      holds = Branch(solver, room, shade);
      continue;
    }
    while (!frames.empty() && frames.back().Both) {
      solver.UndoTo(frames.back().Mark);
      frames.pop_back();
    }
    if (frames.empty()) return TRunEnd::Finished;
    TFrame& frame = frames.back();
    solver.UndoTo(frame.Mark);
    frame.Tried = OtherColor(frame.Tried);
    frame.Both = true;
    holds = Branch(solver, frame.Room, frame.Tried);
  }
}

}  // namespace

// Every node runs the trials, which decide most of what a branch would: on large
// problems a handful of nodes with trials replaces a great many without. The root
// tries every room, a deeper node the rooms next to what its branch painted. The
// search branches on the room whose trials painted most, its shade that painted more
// first.
//
// On a board of few symbols, early branches can leave a painting that no solution
// extends while the rules see it only many rooms later, where the search then tries
// every colouring of rooms that have nothing to do with it. So a run stops at a node
// limit and the search starts again with a larger one, branching first where the
// dead ends were found (the solver weighs them). A solution counts across runs when
// it differs from the first, and only a run that searched everything tells none or
// one.
TCountOutcome CountToTwo(TSolver& solver, TBudgetWatch& watch) {
  TCountOutcome outcome;
  std::vector<TFrame> frames;
  frames.reserve(static_cast<std::size_t>(solver.Puzzle().RoomCount()));
  const int base = solver.TrailSize();
  int found = 0;
  TRunEnd end = TRunEnd::NodeLimit;
  for (int64_t limit = FirstNodeLimit; end == TRunEnd::NodeLimit; limit = limit * NodeLimitGrowth / 2) {
    end = SearchRun(solver, watch, limit, frames, outcome, found);
    solver.UndoTo(base);
  }
  if (end != TRunEnd::Finished) {
    outcome.Count = TSolutionCount::Undetermined;
  } else {
    outcome.Count = found == 0 ? TSolutionCount::None : found == 1 ? TSolutionCount::One : TSolutionCount::Several;
  }
  return outcome;
}
