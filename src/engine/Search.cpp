#include "engine/Search.h"

#include "engine/Rules.h"

namespace {

// The road grows from Ｓ: a room next to road decides most, so the search branches
// there first, on the room with the most painted neighbours.
int ChooseRoom(const TSolver& solver) {
  const TPuzzle& puzzle = solver.Puzzle();
  int best = -1;
  int bestScore = -1;
  for (int room = 0; room < puzzle.RoomCount(); ++room) {
    if (solver.ShadeOf(room) != ShadeUnknown) continue;
    int score = 0;
    for (int k = puzzle.NeighbourStart[room]; k < puzzle.NeighbourStart[room + 1]; ++k) {
      const uint8_t shade = solver.ShadeOf(puzzle.NeighbourRooms[k]);
      score += shade == ShadeRoad ? 4 : shade == ShadeBush ? 1 : 0;
    }
    if (score > bestScore) {
      best = room;
      bestScore = score;
    }
  }
  return best;
}

constexpr uint8_t FirstTry = ShadeRoad;

struct TFrame {
  int Mark;
  int Room;
  uint8_t Tried;
};

}  // namespace

TCountOutcome CountToTwo(TSolver& solver, TBudgetWatch& watch) {
  TCountOutcome outcome;
  std::vector<TFrame> frames;
  frames.reserve(static_cast<std::size_t>(solver.Puzzle().RoomCount()));
  const int base = solver.TrailSize();
  int found = 0;
  bool holds = true;
  for (;;) {
    if (holds) {
      if (solver.UnknownRooms() == 0) {
        if (IsSolution(solver.Puzzle(), solver.Shades())) {
          (found == 0 ? outcome.First : outcome.Second) = solver.Shades();
          if (++found == 2) break;
        }
        holds = false;
        continue;
      }
      if (!watch.Tick()) break;
      const int room = ChooseRoom(solver);
      frames.push_back(TFrame{solver.TrailSize(), room, FirstTry});
      holds = solver.Assign(room, FirstTry, TRule::Search) && solver.Propagate();
      continue;
    }
    while (!frames.empty() && frames.back().Tried != FirstTry) {
      solver.UndoTo(frames.back().Mark);
      frames.pop_back();
    }
    if (frames.empty()) break;
    TFrame& frame = frames.back();
    solver.UndoTo(frame.Mark);
    frame.Tried = OtherShade(FirstTry);
    holds = solver.Assign(frame.Room, frame.Tried, TRule::Search) && solver.Propagate();
  }
  const bool finished = found == 2 || (frames.empty() && !watch.Exhausted());
  solver.UndoTo(base);
  if (!finished) {
    outcome.Count = TSolutionCount::Undetermined;
  } else {
    outcome.Count = found == 0 ? TSolutionCount::None : found == 1 ? TSolutionCount::One : TSolutionCount::Several;
  }
  return outcome;
}
