#include "engine/Solver.h"

#include <utility>

#include "engine/Budget.h"

int LevelOf(TRule rule) {
  switch (rule) {
    case TRule::Symbol:
    case TRule::Painted: return 0;
    case TRule::Ring: return 1;
    case TRule::CutOff:
    case TRule::Bridge: return 2;
    case TRule::PathRoute:
    case TRule::PathShape: return 3;
    case TRule::Trial: return 4;
    case TRule::Search: return 5;
  }
  return 5;
}

const char* NameOf(TRule rule) {
  switch (rule) {
    case TRule::Symbol: return "記号のある部屋は道";
    case TRule::Painted: return "塗ってある";
    case TRule::Ring: return "反対の色では同じ色が輪になる";
    case TRule::CutOff: return "道にしてもＳとつながらない";
    case TRule::Bridge: return "ここを通らないとつながらない道がある";
    case TRule::PathRoute: return "ＳからＧ（または○）へ△を通らずに行くには必ずここを通る";
    case TRule::PathShape: return "道にすると記号が一本の道に並ばないか，△が道筋に入る";
    case TRule::Trial: return "反対の色を塗るとすぐに行き詰まる";
    case TRule::Search: return "仮に塗る";
  }
  return "";
}

TSolver::TSolver(const TPuzzle& puzzle) : Problem(puzzle) {
  const auto rooms = static_cast<std::size_t>(puzzle.RoomCount());
  const auto cells = static_cast<std::size_t>(puzzle.CellCount());
  Shade.assign(rooms, ShadeUnknown);
  Unknown = puzzle.RoomCount();
  GroupParent.resize(rooms);
  GroupSize.assign(rooms, 1);
  GroupNext.resize(rooms);
  RoomPathSymbols.assign(rooms, 0);
  for (std::size_t room = 0; room < rooms; ++room) {
    GroupParent[room] = static_cast<int32_t>(room);
    GroupNext[room] = static_cast<int32_t>(room);
  }
  for (std::size_t cell = 0; cell < cells; ++cell) {
    const TSymbol symbol = puzzle.CellSymbol[cell];
    if (symbol == TSymbol::Start || symbol == TSymbol::Goal || symbol == TSymbol::Circle) {
      ++RoomPathSymbols[puzzle.CellRoom[cell]];
    }
  }
  GroupSymbols = RoomPathSymbols;
  Trail.reserve(rooms);
  JoinLog.reserve(rooms);
  RingQueue.reserve(rooms);
  RingQueued.assign(rooms, 0);
  Seen.assign(rooms, 0);
  SeenBy.assign(rooms, -1);
  Pending.reserve(rooms);
  Order.assign(rooms, -1);
  Low.assign(rooms, 0);
  WalkParent.assign(rooms, -1);
  WalkNext.assign(rooms, 0);
  Stack.reserve(cells + 1);
  RoadBelow.assign(rooms, -1);
  CellOrder.assign(cells, -1);
  CellLow.assign(cells, 0);
  CellParent.assign(cells, -1);
  CellNext.assign(cells, 0);
  CellDegree.assign(cells, 0);
  Queue.reserve(cells);
  Outward.reserve(cells);
  CellSeen.assign(cells, 0);
  CellMarked.assign(cells, 0);
  AttachCell.assign(cells, -1);
  AttachBlocked.assign(cells, 0);
  GroupCircles.assign(rooms, 0);
  GroupEnds.assign(rooms, 0);
  GroupPathCells.assign(rooms, 0);
}

int TSolver::FindGroup(int room) const {
  while (GroupParent[room] != room) room = GroupParent[room];
  return room;
}

// Joined by size, so that a find walks at most a logarithm of the group; the swap of
// the two list links joins the circular lists, and the same swap parts them again.
void TSolver::JoinGroups(int a, int b) {
  int child = FindGroup(a);
  int parent = FindGroup(b);
  if (GroupSize[child] > GroupSize[parent]) std::swap(child, parent);
  // A room that now has two contacts with the joined group can no longer take its
  // shade; such a room touches the smaller side.
  int member = child;
  do {
    QueueUnknownNeighbours(member);
    member = GroupNext[member];
  } while (member != child);
  GroupParent[child] = parent;
  GroupSize[parent] += GroupSize[child];
  GroupSymbols[parent] += GroupSymbols[child];
  std::swap(GroupNext[child], GroupNext[parent]);
  JoinLog.push_back(TJoin{child, parent});
}

void TSolver::QueueRingTest(int room) {
  if (Shade[room] != ShadeUnknown || RingQueued[room]) return;
  RingQueued[room] = 1;
  RingQueue.push_back(room);
}

void TSolver::QueueUnknownNeighbours(int room) {
  for (int k = Problem.NeighbourStart[room]; k < Problem.NeighbourStart[room + 1]; ++k) {
    QueueRingTest(Problem.NeighbourRooms[k]);
  }
}

bool TSolver::CanTake(int room, uint8_t shade, int32_t& why1, int32_t& why2) {
  why1 = room;
  why2 = -1;
  if (Problem.RoomSelfRing[room]) return false;
  ++SeenStamp;
  for (int k = Problem.NeighbourStart[room]; k < Problem.NeighbourStart[room + 1]; ++k) {
    const int neighbour = Problem.NeighbourRooms[k];
    if (Shade[neighbour] != shade) continue;
    if (Problem.NeighbourContacts[k] > 1) {
      why1 = neighbour;
      return false;
    }
    const int group = FindGroup(neighbour);
    if (Seen[group] == SeenStamp) {
      why1 = SeenBy[group];
      why2 = neighbour;
      return false;
    }
    Seen[group] = SeenStamp;
    SeenBy[group] = neighbour;
  }
  return true;
}

bool TSolver::Contradict(TRule rule, int32_t room1, int32_t room2) {
  Contradiction = TContradiction{rule, {room1, room2}};
  return false;
}

bool TSolver::Assign(int room, uint8_t shade, TRule rule, int32_t because1, int32_t because2) {
  if (Shade[room] == shade) return true;
  if (Shade[room] != ShadeUnknown) return Contradict(rule, room, because1);
  int32_t why1 = -1;
  int32_t why2 = -1;
  if (!CanTake(room, shade, why1, why2)) return Contradict(TRule::Ring, room, why1 == room ? why2 : why1);
  Shade[room] = shade;
  --Unknown;
  Trail.push_back(TTrailEntry{TDeduction{room, shade, rule, {because1, because2}},
                              static_cast<int32_t>(JoinLog.size())});
  QueueUnknownNeighbours(room);
  for (int k = Problem.NeighbourStart[room]; k < Problem.NeighbourStart[room + 1]; ++k) {
    const int neighbour = Problem.NeighbourRooms[k];
    if (Shade[neighbour] == shade) JoinGroups(room, neighbour);
  }
  return true;
}

void TSolver::UndoTo(int trailSize) {
  while (static_cast<int>(Trail.size()) > trailSize) {
    const TTrailEntry& entry = Trail.back();
    while (static_cast<int>(JoinLog.size()) > entry.JoinLogSize) {
      const TJoin join = JoinLog.back();
      JoinLog.pop_back();
      GroupParent[join.Child] = join.Child;
      GroupSize[join.Parent] -= GroupSize[join.Child];
      GroupSymbols[join.Parent] -= GroupSymbols[join.Child];
      std::swap(GroupNext[join.Child], GroupNext[join.Parent]);
    }
    Shade[entry.Step.Room] = ShadeUnknown;
    ++Unknown;
    Trail.pop_back();
  }
  // What was queued belonged to the state just left.
  for (const int room : RingQueue) RingQueued[room] = 0;
  RingQueue.clear();
}

bool TSolver::DrainRingQueue() {
  while (!RingQueue.empty()) {
    const int room = RingQueue.back();
    RingQueue.pop_back();
    RingQueued[room] = 0;
    if (Shade[room] != ShadeUnknown) continue;
    int32_t road1 = -1;
    int32_t road2 = -1;
    int32_t bush1 = -1;
    int32_t bush2 = -1;
    const bool road = CanTake(room, ShadeRoad, road1, road2);
    const bool bush = CanTake(room, ShadeBush, bush1, bush2);
    if (!road && !bush) return Contradict(TRule::Ring, room, road1 == room ? bush1 : road1);
    if (!road && !Assign(room, ShadeBush, TRule::Ring, road1, road2)) return false;
    if (!bush && !Assign(room, ShadeRoad, TRule::Ring, bush1, bush2)) return false;
  }
  return true;
}

void TSolver::AddPending(int room, uint8_t shade, TRule rule, int32_t because1, int32_t because2) {
  Pending.push_back(TDeduction{room, shade, rule, {because1, because2}});
}

bool TSolver::PaintPending(bool& changed) {
  for (const TDeduction& step : Pending) {
    if (Shade[step.Room] == step.Shade) continue;
    if (!Assign(step.Room, step.Shade, step.Rule, step.Because[0], step.Because[1])) {
      Pending.clear();
      return false;
    }
    changed = true;
  }
  Pending.clear();
  return true;
}

bool TSolver::Start() { return Place({}) && Propagate(); }

bool TSolver::Place(const std::vector<uint8_t>& painting) {
  for (int room = 0; room < Problem.RoomCount(); ++room) {
    if (Problem.RoomHasSymbol[room] && !Assign(room, ShadeRoad, TRule::Symbol)) return false;
  }
  for (int room = 0; room < static_cast<int>(painting.size()) && room < Problem.RoomCount(); ++room) {
    const uint8_t shade = painting[room];
    if ((shade != ShadeRoad && shade != ShadeBush) || Problem.RoomHasSymbol[room]) continue;
    if (!Assign(room, shade, TRule::Painted)) return false;
  }
  for (int room = 0; room < Problem.RoomCount(); ++room) QueueRingTest(room);
  return true;
}

// The cheaper rule runs to its own fixpoint before a stronger one is asked, so that
// every step is credited to the weakest rule that finds it.
bool TSolver::Propagate() {
  for (;;) {
    if (!DrainRingQueue()) return false;
    bool changed = false;
    if (RuleLevel >= 2) {
      if (!ApplyConnectivity(changed)) return false;
      if (changed) continue;
    }
    if (RuleLevel >= 3) {
      if (!ApplyPathRoute(changed)) return false;
      if (changed) continue;
      if (!ApplyPathShape(changed)) return false;
      if (changed) continue;
    }
    return true;
  }
}

// Trials are made on rooms next to paint: a trial far from it learns what the rules
// learn without it. The ring rule alone is cheap and finds most contradictions; only
// when it finds none are the trials repeated with every rule of the level.
bool TSolver::TrialStep(bool& contradiction, TBudgetWatch& watch) {
  contradiction = false;
  const int fullLevel = RuleLevel;
  for (const int level : {1, fullLevel}) {
    RuleLevel = level;
    const bool found = TrialRound(contradiction, watch);
    RuleLevel = fullLevel;
    if (found || contradiction || watch.Exhausted()) return found;
    if (level == fullLevel) break;
  }
  return false;
}

bool TSolver::TrialRound(bool& contradiction, TBudgetWatch& watch) {
  const int roomCount = Problem.RoomCount();
  for (int k = 0; k < roomCount; ++k) {
    const int room = (TrialCursor + k) % roomCount;
    if (Shade[room] != ShadeUnknown) continue;
    bool nearPaint = false;
    for (int n = Problem.NeighbourStart[room]; n < Problem.NeighbourStart[room + 1] && !nearPaint; ++n) {
      nearPaint = Shade[Problem.NeighbourRooms[n]] != ShadeUnknown;
    }
    if (!nearPaint) continue;
    for (const uint8_t shade : {ShadeRoad, ShadeBush}) {
      if (!watch.Tick()) return false;
      const int mark = TrailSize();
      const bool holds = Assign(room, shade, TRule::Search) && Propagate();
      UndoTo(mark);
      if (holds) continue;
      const TContradiction found = Contradiction;
      TrialCursor = room;
      if (!Assign(room, OtherShade(shade), TRule::Trial, found.Rooms[0], found.Rooms[1])) {
        contradiction = true;
        return false;
      }
      return true;
    }
  }
  return false;
}
