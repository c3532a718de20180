#include "engine/Budget.h"
#include "engine/Solver.h"

// The ring rule alone is cheap and finds most trials that fail; the full rules are
// tried only when it finds none.
bool TSolver::Probe(TBudgetWatch& watch, bool agree, bool firstOnly, int focusFrom) {
  const int fullLevel = RuleLevel;
  const TAgreement agreement = agree ? TAgreement::Apply : firstOnly ? TAgreement::Ignore : TAgreement::Keep;
  if (agree && focusFrom < 0 && KeptAt == PaintingId() && KeptLevel == RuleLevel) {
    bool learnt = false;
    if (!ApplyKeptAgreements(learnt)) return false;
    if (!learnt) return true;
  }
  for (;;) {
    bool learnt = false;
    if (fullLevel > 1) {
      RuleLevel = 1;
      const bool holds = ProbeSweep(watch, TAgreement::Ignore, firstOnly, focusFrom, learnt);
      RuleLevel = fullLevel;
      if (!holds || (learnt && !Propagate())) return false;
      if (learnt && firstOnly) return true;
      if (learnt) continue;
    }
    if (agreement == TAgreement::Keep) {
      KeptAgreements.clear();
      KeptAt = ~uint64_t{0};
    }
    if (!ProbeSweep(watch, agreement, firstOnly, focusFrom, learnt)) return false;
    if (!learnt && agreement == TAgreement::Keep && focusFrom < 0) {
      KeptAt = PaintingId();
      KeptLevel = RuleLevel;
    }
    if (!learnt || firstOnly) return true;
  }
}

// The sweep that kept them saw every trial hold and learnt nothing else: with them
// painted, the next sweep starts from a new painting.
bool TSolver::ApplyKeptAgreements(bool& learnt) {
  KeptAt = ~uint64_t{0};
  for (const TDeduction& step : KeptAgreements) {
    if (!Assign(step.Room, step.Shade, TRule::Agreed, step.Because[0])) return false;
    learnt = true;
  }
  return !learnt || Propagate();
}

void TSolver::CollectFocus(int focusFrom) {
  ++FocusSweep;
  Focus.clear();
  for (int t = focusFrom; t < TrailSize(); ++t) {
    const int room = Trail[t].Step.Room;
    for (int k = Problem.NeighbourStart[room]; k < Problem.NeighbourStart[room + 1]; ++k) {
      const int next = Problem.NeighbourRooms[k];
      if (Shade[next] != ColorEmpty || FocusStamp[next] == FocusSweep) continue;
      FocusStamp[next] = FocusSweep;
      Focus.push_back(next);
    }
  }
}

// A trial that holds paints rooms; a trial of one of those shades on one of those rooms
// could learn nothing that the first did not, so this sweep skips it, as it skips a
// shade that a known solution gives the room.
bool TSolver::ProbeSweep(TBudgetWatch& watch, TAgreement agreement, bool firstOnly, int focusFrom, bool& learnt) {
  ++Sweep;
  bool stop = false;
  if (focusFrom >= 0) {
    CollectFocus(focusFrom);
    for (std::size_t k = 0; k < Focus.size() && !stop; ++k) {
      if (!ProbeRoom(Focus[k], watch, agreement, firstOnly, learnt, stop)) return false;
    }
    return true;
  }
  const int roomCount = Problem.RoomCount();
  for (int k = 0; k < roomCount && !stop; ++k) {
    if (!ProbeRoom((TrialCursor - 1 + k) % roomCount + 1, watch, agreement, firstOnly, learnt, stop)) return false;
  }
  return true;
}

// Both shades of one room; stop is set when firstOnly has its room.
bool TSolver::ProbeRoom(int room, TBudgetWatch& watch, TAgreement agreement, bool firstOnly, bool& learnt, bool& stop) {
  if (Shade[room] != ColorEmpty) return true;
  bool bothHeld = agreement != TAgreement::Ignore;
  for (const uint8_t shade : {ColorRoad, ColorBush}) {
    const int slot = 2 * room + shade - 1;
    if (ImpliedInSweep[slot] == Sweep || (!KnownShades.empty() && (KnownShades[room] & shade) != 0)) {
      TrialPainted[slot] = 0;
      bothHeld = false;
      continue;
    }
    if (!watch.Tick()) return false;
    const int mark = TrailSize();
    const bool holds = Assign(room, shade, TRule::Search) && Propagate();
    if (holds) {
      TrialPainted[slot] = TrailSize() - mark;
      if (shade == ColorRoad) RoadImplied.clear();
      ++BushStamp;
      for (int t = mark + 1; t < TrailSize(); ++t) {
        const TDeduction& step = Trail[t].Step;
        ImpliedInSweep[2 * step.Room + step.Shade - 1] = Sweep;
        if (!bothHeld) continue;
        if (shade == ColorRoad) {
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
    stop = firstOnly;
    return LearnFromTrial(room, shade, found);
  }
  if (!bothHeld) return true;
  bool agreed = false;
  for (const TDeduction& step : RoadImplied) {
    if (BushImpliedStamp[step.Room] != BushStamp || BushImpliedShade[step.Room] != step.Shade) continue;
    if (agreement == TAgreement::Keep) {
      KeptAgreements.push_back(TDeduction{step.Room, step.Shade, TRule::Agreed, {room, -1}});
      continue;
    }
    if (!Assign(step.Room, step.Shade, TRule::Agreed, room)) return false;
    agreed = true;
  }
  if (!agreed) return true;
  learnt = true;
  TrialCursor = room;
  return Propagate();
}

bool TSolver::LearnFromTrial(int room, uint8_t failed, const TContradiction& found) {
  if (!Assign(room, OtherColor(failed), TRule::Trial, found.Rooms[0], found.Rooms[1])) return false;
  Trail.back().Step.Broken = found.Rule;
  return Propagate();
}

int TSolver::BranchRoom() const {
  int best = -1;
  int64_t bestScore = -1;
  for (int room = 1; room <= Problem.RoomCount(); ++room) {
    if (Shade[room] != ColorEmpty) continue;
    const int64_t effect = int64_t{TrialPainted[2 * room] + 1} * (TrialPainted[2 * room + 1] + 1);
    const int64_t score = (int64_t{DeadEndWeight[room]} << 32) + effect;
    if (score > bestScore) {
      best = room;
      bestScore = score;
    }
  }
  return best;
}

uint8_t TSolver::BranchShade(int room) const {
  return TrialPainted[2 * room] >= TrialPainted[2 * room + 1] ? ColorRoad : ColorBush;
}

// The rooms a contradiction names are mostly painted already; the undecided rooms
// around them are where a search can still change it.
void TSolver::WeighDeadEnd() {
  for (const int32_t named : Contradiction.Rooms) {
    if (named < 0) continue;
    ++DeadEndWeight[named];
    for (int k = Problem.NeighbourStart[named]; k < Problem.NeighbourStart[named + 1]; ++k) {
      ++DeadEndWeight[Problem.NeighbourRooms[k]];
    }
  }
}
