/*
 * Keeps the painting and its same-shade groups in step. Assign checks the ring rule, paints a room
 * and logs it on the trail with the join-log size. It then queues the room's undecided neighbours
 * for a ring test and joins the room to each neighbour of its shade. UndoTo pops the trail back to
 * a mark and reverses each entry's joins. Propagate runs the rule table's steps, and ApplyRing
 * drains the queue that Assign and JoinGroups fill.
 */
#include "engine/Solver.h"

#include <span>
#include <utility>


// Every room starts as its own group: parent itself, size 1, and a circular list whose only link
// points back to itself.
TSolver::TSolver(const TProblemTopology& puzzle) : Problem(puzzle), Reach(puzzle.RoomCount()) {
  const auto rooms = static_cast<std::size_t>(puzzle.RoomCount()) + 1;  // slot 0 is no room
  const auto cells = static_cast<std::size_t>(puzzle.CellCount());
  Shade.assign(rooms, ColorEmpty);
  Unknown = puzzle.RoomCount();
  GroupParent.resize(rooms);
  GroupSize.assign(rooms, 1);
  GroupNext.resize(rooms);
  RoomPathSymbols.assign(rooms, 0);
  for (std::size_t room = 0; room < rooms; ++room) {
    GroupParent[room] = static_cast<int32_t>(room);
    GroupNext[room] = static_cast<int32_t>(room);
  }
  // Counts Ｓ, Ｇ and ○ per room; since each room is its own root at the start, the group counts
  // begin as a copy of these.
  for (std::size_t cell = 0; cell < cells; ++cell) {
    const TMark symbol = puzzle.CellSymbol[cell];
    if (symbol == MarkStart || symbol == MarkGoal || symbol == MarkCircle) {
      ++RoomPathSymbols[puzzle.CellRoom[cell]];
    }
  }
  GroupSymbols = RoomPathSymbols;
  if (puzzle.StartCell >= 0) StartRoom = puzzle.CellRoom[puzzle.StartCell];
  if (puzzle.GoalCell >= 0) GoalRoom = puzzle.CellRoom[puzzle.GoalCell];
  Trail.reserve(rooms);
  JoinLog.reserve(rooms);
  RingQueue.reserve(rooms);
  RingQueued.assign(rooms, 0);
  Seen.assign(rooms, 0);
  RingMarks.Resize(rooms);
  Pending.reserve(rooms);
  Stack.reserve(cells + 1);
  // The route walk adds two nodes beyond the cells.
  CellOrder.assign(cells + 2, -1);
  CellLow.assign(cells + 2, 0);
  CellParent.assign(cells + 2, -1);
  CellNext.assign(cells + 2, 0);
  CellDegree.assign(cells, 0);
  Queue.reserve(cells);
  RouteEnds[0].reserve(cells);
  RouteEnds[1].reserve(cells);
  Outward.reserve(cells);
  CellSeen.assign(cells, 0);
  CellMarked.assign(cells + 2, 0);
  RouteClosed.assign(cells, 0);
  RouteRole.assign(cells, 0);
  WaysOut.reserve(cells);
  AttachCell.assign(cells, -1);
  AttachBlocked.assign(cells, 0);
  AttachSide.assign(cells, 0);
  GroupCircles.assign(rooms, 0);
  GroupEnds.assign(rooms, 0);
  GroupPathCells.assign(rooms, 0);
  TrialPainted.assign(2 * rooms, 0);
  ImpliedInSweep.assign(2 * rooms, 0);
  RoadImplied.reserve(rooms);
  KeptAgreements.reserve(rooms);
  BushImpliedShade.assign(rooms, ColorEmpty);
  BushImpliedStamp.assign(rooms, 0);
  Focus.reserve(rooms);
  DeadEndWeight.assign(rooms, 0);
  FocusStamp.assign(rooms, 0);
}

// A read-only walk to the root: finds never relink, so undoing a join only needs the child's
// parent reset.
int TSolver::FindGroup(int room) const {
  while (GroupParent[room] != room) room = GroupParent[room];
  return room;
}

bool TSolver::IsPathEndGroup(int root) const {
  return (StartRoom >= 0 && FindGroup(StartRoom) == root) || (GoalRoom >= 0 && FindGroup(GoalRoom) == root);
}

// Joined by size, so that a find walks at most a logarithm of the group; the swap of
// the two list links joins the circular lists, and the same swap parts them again.
void TSolver::JoinGroups(int a, int b) {
  int child = FindGroup(a);
  int parent = FindGroup(b);
  if (GroupSize[child] > GroupSize[parent]) std::swap(child, parent);
  // Both roots are tested before the link, and the bool adds 0 or 1, so a join that touches the
  // group of Ｓ or Ｇ counts once as a route change.
  RouteChanges += IsPathEndGroup(child) || IsPathEndGroup(parent);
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
  // With lists a→a and b→b, the swap gives a→b and b→a, one circle of both; UndoTo's identical
  // swap splits it again.
  std::swap(GroupNext[child], GroupNext[parent]);
  JoinLog.push_back(TJoin{child, parent});
}

// Only undecided rooms are queued, and RingQueued keeps a room in the queue at most once until it
// is drained or cleared.
void TSolver::QueueRingTest(int room) {
  if (Shade[room] != ColorEmpty || RingQueued[room]) return;
  RingQueued[room] = 1;
  RingQueue.push_back(room);
}

void TSolver::QueueUnknownNeighbours(int room) {
  for (int k = Problem.NeighbourStart[room]; k < Problem.NeighbourStart[room + 1]; ++k) {
    QueueRingTest(Problem.NeighbourRooms[k]);
  }
}

// True when the shade closes no ring; the reason's two rooms are copied out for the caller to
// blame.
bool TSolver::CanTake(int room, uint8_t shade, int32_t& why1, int32_t& why2) {
  TRingReason why;
  const bool closes = ClosesRing(Problem, Shade, room, shade, [this](int other) { return FindGroup(other); }, RingMarks, why);
  why1 = why.Room1;
  why2 = why.Room2;
  return !closes;
}

bool TSolver::Contradict(TRule rule, int32_t room1, int32_t room2) {
  Contradiction = TContradiction{rule, {room1, room2}};
  return false;
}

bool TSolver::Assign(int room, uint8_t shade, TRule rule, int32_t because1, int32_t because2) {
  if (Shade[room] == shade) return true;
  if (Shade[room] != ColorEmpty) return Contradict(rule, room, because1);
  int32_t why1 = -1;
  int32_t why2 = -1;
  // The ring's reason may name the room itself; then the other reason room is blamed.
  if (!CanTake(room, shade, why1, why2)) return Contradict(TRule::Ring, room, why1 == room ? why2 : why1);
  Shade[room] = shade;
  ++Changes;
  RouteChanges += shade == ColorBush || room == StartRoom || room == GoalRoom;
  --Unknown;
  // The join-log size is taken before this room's joins, so undoing the entry reverses exactly the
  // joins it caused.
  Trail.push_back(TTrailEntry{TDeduction{room, shade, rule, {because1, because2}},
                              static_cast<int32_t>(JoinLog.size()), Changes});
  QueueUnknownNeighbours(room);
  // Each neighbour of the same shade merges its group with the room's, so the groups stay the
  // connected parts of each shade.
  for (int k = Problem.NeighbourStart[room]; k < Problem.NeighbourStart[room + 1]; ++k) {
    const int neighbour = Problem.NeighbourRooms[k];
    if (Shade[neighbour] == shade) JoinGroups(room, neighbour);
  }
  return true;
}

// Entries go newest first, and each reverts its own joins newest first before its room is cleared.
// Changes still grows, so no rule's walked-at stamp matches the painting left behind.
void TSolver::UndoTo(int trailSize) {
  while (static_cast<int>(Trail.size()) > trailSize) {
    const TTrailEntry& entry = Trail.back();
    while (static_cast<int>(JoinLog.size()) > entry.JoinLogSize) {
      const TJoin join = JoinLog.back();
      JoinLog.pop_back();
      // Tested while the child is still linked, so splitting the group of Ｓ or Ｇ counts as a route
      // change.
      RouteChanges += IsPathEndGroup(join.Parent);
      GroupParent[join.Child] = join.Child;
      GroupSize[join.Parent] -= GroupSize[join.Child];
      GroupSymbols[join.Parent] -= GroupSymbols[join.Child];
      std::swap(GroupNext[join.Child], GroupNext[join.Parent]);
    }
    ++Changes;
    RouteChanges += Shade[entry.Step.Room] == ColorBush || entry.Step.Room == StartRoom || entry.Step.Room == GoalRoom;
    Shade[entry.Step.Room] = ColorEmpty;
    ++Unknown;
    Trail.pop_back();
  }
  // What was queued belonged to the state just left.
  for (const int room : RingQueue) RingQueued[room] = 0;
  RingQueue.clear();
}

// Last queued, first tested. A room that can take neither shade is a contradiction, and one that
// can take only one shade is painted it. That painting may queue more rooms, which this same loop
// drains.
bool TSolver::DrainRingQueue() {
  while (!RingQueue.empty()) {
    const int room = RingQueue.back();
    RingQueue.pop_back();
    RingQueued[room] = 0;
    if (Shade[room] != ColorEmpty) continue;
    int32_t road1 = -1;
    int32_t road2 = -1;
    int32_t bush1 = -1;
    int32_t bush2 = -1;
    const bool road = CanTake(room, ColorRoad, road1, road2);
    const bool bush = CanTake(room, ColorBush, bush1, bush2);
    // Blames the road reason's other room, or the bush reason's room when road1 is the room
    // itself.
    if (!road && !bush) return Contradict(TRule::Ring, room, road1 == room ? bush1 : road1);
    if (!road && !Assign(room, ColorBush, TRule::Ring, road1, road2)) return false;
    if (!bush && !Assign(room, ColorRoad, TRule::Ring, bush1, bush2)) return false;
  }
  return true;
}

void TSolver::AddPending(int room, uint8_t shade, TRule rule, int32_t because1, int32_t because2) {
  Pending.push_back(TDeduction{room, shade, rule, {because1, because2}});
}

// Rooms already at their deduced shade leave changed unset. Pending is emptied on both outcomes,
// so a failed pass leaves nothing for the next.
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

// Symbol rooms are painted first, so a painting that names a symbol room is skipped there rather
// than painting it bush.
bool TSolver::Place(const std::vector<uint8_t>& painting) {
  for (int room = 1; room <= Problem.RoomCount(); ++room) {
    if (Problem.RoomHasSymbol[room] && !Assign(room, ColorRoad, TRule::Symbol)) return false;
  }
  // Slot 0 and entries past RoomCount are ignored. A shorter painting leaves the remaining rooms
  // undecided, and values other than road or bush count as unpainted.
  for (int room = 1; room < static_cast<int>(painting.size()) && room <= Problem.RoomCount(); ++room) {
    const uint8_t shade = painting[room];
    if ((shade != ColorRoad && shade != ColorBush) || Problem.RoomHasSymbol[room]) continue;
    if (!Assign(room, shade, TRule::Painted)) return false;
  }
  // Every undecided room is queued, so the first ApplyRing tests them all, not just the neighbours
  // of what was painted.
  for (int room = 1; room <= Problem.RoomCount(); ++room) QueueRingTest(room);
  return true;
}

bool TSolver::ApplyRing(bool& changed) {
  const std::size_t before = Trail.size();
  const bool holds = DrainRingQueue();
  changed = Trail.size() > before;
  return holds;
}

// A cheaper rule runs to its own fixpoint before a stronger one is asked, so that
// every step is credited to the weakest rule that finds it.
bool TSolver::Propagate() {
  const std::span<const TRuleRow> rules = RuleTable();
  for (std::size_t k = 0; k < rules.size();) {
    const TRuleRow& row = rules[k];
    bool changed = false;
    if (row.Step != nullptr && row.Level <= RuleLevel && !(this->*row.Step)(changed)) return false;
    // After any change the walk restarts at row 0, so a bush found by CutOff goes back to Ring
    // before PathRoute is asked. Rows without a step, or above RuleLevel, are passed over.
    k = changed ? 0 : k + 1;
  }
  return true;
}
