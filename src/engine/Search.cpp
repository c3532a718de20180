#include "engine/Search.h"

#include "engine/PaintingVerdict.h"

namespace {

struct TFrame {
  int Mark;
  int Room;
  uint8_t Tried;
  bool Both;  // the second shade is being searched
};

}  // namespace

// Every node runs the trials, which decide most of what a branch would: on large
// problems a handful of nodes with trials replaces a great many without. The root
// tries every room, a deeper node the rooms next to what its branch painted. The
// search branches on the room whose trials painted most, its shade that painted more
// first.
TCountOutcome CountToTwo(TSolver& solver, TBudgetWatch& watch) {
  TCountOutcome outcome;
  std::vector<TFrame> frames;
  frames.reserve(static_cast<std::size_t>(solver.Puzzle().RoomCount()));
  const int base = solver.TrailSize();
  int found = 0;
  bool holds = true;
  for (;;) {
    if (holds) {
      holds = solver.Probe(watch, true, false, frames.empty() ? -1 : frames.back().Mark);
      if (watch.Exhausted()) break;
      if (!holds) continue;
      if (solver.UnknownRooms() == 0) {
        if (IsSolution(solver.Puzzle(), solver.Shades())) {
          (found == 0 ? outcome.First : outcome.Second) = solver.Shades();
          if (++found == 2) break;
        }
        holds = false;
        continue;
      }
      if (!watch.Tick()) break;
      const int room = solver.BranchRoom();
      const uint8_t shade = solver.BranchShade(room);
      frames.push_back(TFrame{solver.TrailSize(), room, shade, false});
      holds = solver.Assign(room, shade, TRule::Search) && solver.Propagate();
      continue;
    }
    while (!frames.empty() && frames.back().Both) {
      solver.UndoTo(frames.back().Mark);
      frames.pop_back();
    }
    if (frames.empty()) break;
    TFrame& frame = frames.back();
    solver.UndoTo(frame.Mark);
    frame.Tried = OtherColor(frame.Tried);
    frame.Both = true;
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
