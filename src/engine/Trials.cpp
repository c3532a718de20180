#include "engine/Budget.h"
#include "engine/Solver.h"

// The ring rule alone is cheap and finds most trials that fail; the full rules are
// tried only when it finds none.
bool TSolver::Probe(TBudgetWatch& watch, bool agree, bool firstOnly) {
  const int fullLevel = RuleLevel;
  for (;;) {
    bool learnt = false;
    if (fullLevel > 1) {
      RuleLevel = 1;
      const bool holds = ProbeSweep(watch, false, firstOnly, learnt);
      RuleLevel = fullLevel;
      if (!holds || (learnt && !Propagate())) return false;
      if (learnt && firstOnly) return true;
      if (learnt) continue;
    }
    if (!ProbeSweep(watch, agree, firstOnly, learnt)) return false;
    if (!learnt || firstOnly) return true;
  }
}

// A trial that holds paints rooms; a trial of one of those shades on one of those rooms
// could learn nothing that the first did not, so this sweep skips it.
bool TSolver::ProbeSweep(TBudgetWatch& watch, bool agree, bool firstOnly, bool& learnt) {
  ++Sweep;
  const int roomCount = Problem.RoomCount();
  for (int k = 0; k < roomCount; ++k) {
    const int room = (TrialCursor + k) % roomCount;
    if (Shade[room] != ShadeUnknown) continue;
    bool bothHeld = agree;
    for (const uint8_t shade : {ShadeRoad, ShadeBush}) {
      const int slot = 2 * room + shade - 1;
      if (ImpliedInSweep[slot] == Sweep) {
        TrialPainted[slot] = 0;
        bothHeld = false;
        continue;
      }
      if (!watch.Tick()) return false;
      const int mark = TrailSize();
      const bool holds = Assign(room, shade, TRule::Search) && Propagate();
      if (holds) {
        TrialPainted[slot] = TrailSize() - mark;
        if (shade == ShadeRoad) RoadImplied.clear();
        ++BushStamp;
        for (int t = mark + 1; t < TrailSize(); ++t) {
          const TDeduction& step = Trail[t].Step;
          ImpliedInSweep[2 * step.Room + step.Shade - 1] = Sweep;
          if (!bothHeld) continue;
          if (shade == ShadeRoad) {
            RoadImplied.push_back(step);
          } else {
            BushImpliedStamp[step.Room] = BushStamp;
            BushImpliedShade[step.Room] = step.Shade;
          }
        }
      }
      const TContradiction found = Contradiction;
      UndoTo(mark);
      if (holds) continue;
      learnt = true;
      TrialCursor = room;
      if (!LearnFromTrial(room, shade, found)) return false;
      if (firstOnly) return true;
      bothHeld = false;
      break;
    }
    if (!bothHeld) continue;
    bool agreed = false;
    for (const TDeduction& step : RoadImplied) {
      if (BushImpliedStamp[step.Room] != BushStamp || BushImpliedShade[step.Room] != step.Shade) continue;
      if (!Assign(step.Room, step.Shade, TRule::Agreed, room)) return false;
      agreed = true;
    }
    if (!agreed) continue;
    learnt = true;
    TrialCursor = room;
    if (!Propagate()) return false;
  }
  return true;
}

bool TSolver::LearnFromTrial(int room, uint8_t failed, const TContradiction& found) {
  if (!Assign(room, OtherShade(failed), TRule::Trial, found.Rooms[0], found.Rooms[1])) return false;
  Trail.back().Step.Broken = found.Rule;
  return Propagate();
}

int TSolver::BranchRoom() const {
  int best = -1;
  int64_t bestScore = -1;
  for (int room = 0; room < Problem.RoomCount(); ++room) {
    if (Shade[room] != ShadeUnknown) continue;
    const int64_t score = int64_t{TrialPainted[2 * room] + 1} * (TrialPainted[2 * room + 1] + 1);
    if (score > bestScore) {
      best = room;
      bestScore = score;
    }
  }
  return best;
}

uint8_t TSolver::BranchShade(int room) const {
  return TrialPainted[2 * room] >= TrialPainted[2 * room + 1] ? ShadeRoad : ShadeBush;
}
