#pragma once
// The solver's working state: one shade per room, the same-shade groups of rooms
// (union-find without path compression, so that every join can be taken back), and a
// trail of every room painted with the rule that forced it. Deductions paint rooms
// and record why; search marks the trail and undoes to the mark. All storage is
// sized once for the puzzle: nothing is allocated while solving.

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "board/ProblemTopology.h"
#include "engine/Rules.h"
#include "rules/Connectivity.h"
#include "rules/RingRule.h"
#include "rules/RoomPainting.h"

class TBudgetWatch;

struct TDeduction {
  int32_t Room = -1;
  uint8_t Shade = ColorEmpty;
  TRule Rule = TRule::Symbol;
  std::array<int32_t, 2> Because{-1, -1};  // rooms it rests on, -1 for none
  // With Trial: the rule the other shade broke, at the rooms in Because.
  TRule Broken = TRule::Symbol;
};

struct TContradiction {
  TRule Rule = TRule::Symbol;
  std::array<int32_t, 2> Rooms{-1, -1};
};

class TSolver {
 public:
  explicit TSolver(const TProblemTopology& puzzle);

  const TProblemTopology& Puzzle() const { return Problem; }
  uint8_t ShadeOf(int room) const { return Shade[room]; }
  const std::vector<uint8_t>& Shades() const { return Shade; }
  int UnknownRooms() const { return Unknown; }
  const TContradiction& LastContradiction() const { return Contradiction; }

  // Deductions use the rules up to this level (1 ring, 2 connectivity, 3 path).
  void SetRuleLevel(int level) { RuleLevel = level; }
  int Level() const { return RuleLevel; }

  // Paints the room; false (and the contradiction recorded) when that closes a ring
  // or the room already has the other shade. The painting stays on the trail either
  // way until undone.
  bool Assign(int room, uint8_t shade, TRule rule, int32_t because1 = -1, int32_t because2 = -1);
  // Symbol rooms road, then deductions to a fixpoint. False on a contradiction.
  bool Start();
  // Symbol rooms road and the painted rooms as painted, without deductions. False when
  // that already closes a ring.
  bool Place(const std::vector<uint8_t>& painting);
  // Deductions up to the rule level until nothing changes: the rule table's steps in
  // order, from the first again after any that painted. False on a contradiction.
  bool Propagate();

  // Trials on every undecided room: each shade in turn with deductions up to the rule
  // level; a shade that fails gives the room the other one, and with agree, what both
  // shades lead to holds as well. Repeated while anything is learnt, or only until
  // the first room is learnt with firstOnly. With focusFrom, only the rooms next to
  // those painted from that trail entry on are tried (a search node tries the rooms
  // its branch changed). False on a contradiction, or when the watch's budget (one
  // unit per trial) runs out: see the watch.
  bool Probe(TBudgetWatch& watch, bool agree, bool firstOnly = false, int focusFrom = -1);
  // Per room, the shades some solution extending the painting is known to give it, as
  // bits (ColorRoad, ColorBush): a trial of such a shade cannot fail, so Probe skips it.
  // The painting may grow afterwards, but only by what the solutions keep.
  void KnowShades(std::vector<uint8_t> shades) { KnownShades = std::move(shades); }
  // After a Probe that held: the undecided room nearest the most dead ends (see
  // WeighDeadEnd), among those the one whose trials painted the most (the one that
  // splits the problem most for a search), and the shade whose trial painted more.
  int BranchRoom() const;
  uint8_t BranchShade(int room) const;
  // After a contradiction in a search: the rooms it names and their neighbours weigh
  // one more for BranchRoom, so that a search started again decides them first.
  void WeighDeadEnd();

  // The rule steps, as the rule table calls them.
  bool ApplyRing(bool& changed);
  bool ApplyConnectivity(bool& changed);
  bool ApplyPathRoute(bool& changed);
  bool ApplyPathShape(bool& changed);
  bool ApplyContinuation(bool& changed);

  int TrailSize() const { return static_cast<int>(Trail.size()); }
  const TDeduction& TrailEntry(int k) const { return Trail[k].Step; }
  void UndoTo(int trailSize);

 private:
  struct TTrailEntry {
    TDeduction Step;
    int32_t JoinLogSize;
    uint64_t PaintedAt;  // Changes once painted: names the painting up to this entry
  };
  struct TJoin {
    int32_t Child;
    int32_t Parent;
  };

  int FindGroup(int room) const;
  bool IsPathEndGroup(int root) const;
  void JoinGroups(int a, int b);
  bool CanTake(int room, uint8_t shade, int32_t& why1, int32_t& why2);
  bool Contradict(TRule rule, int32_t room1, int32_t room2);
  bool DrainRingQueue();
  // What a sweep does with what both shades of a room lead to: nothing, keep it for a
  // later Probe with agree on the same painting, or paint it.
  enum class TAgreement : uint8_t { Ignore, Keep, Apply };
  uint64_t PaintingId() const { return Trail.empty() ? 0 : Trail.back().PaintedAt; }
  bool ApplyKeptAgreements(bool& learnt);
  bool ProbeSweep(TBudgetWatch& watch, TAgreement agreement, bool firstOnly, int focusFrom, bool& learnt);
  bool ProbeRoom(int room, TBudgetWatch& watch, TAgreement agreement, bool firstOnly, bool& learnt, bool& stop);
  void CollectFocus(int focusFrom);
  bool LearnFromTrial(int room, uint8_t failed, const TContradiction& found);
  void QueueRingTest(int room);
  void QueueUnknownNeighbours(int room);
  void AddPending(int room, uint8_t shade, TRule rule, int32_t because1, int32_t because2);
  bool PaintPending(bool& changed);
  bool ShapeGroup(int root, std::array<int32_t, 2>& blame);
  bool RoadWouldBreakShape(int room);
  // After ShapeGroup: every undecided cell, no △, beside a cell of the group that the
  // path could reach from the group's symbols with no △ on the way, in WaysOut.
  void CollectWaysOut();
  // The cells a route leaves the road group of Ｓ (role 1) by, past its last symbol,
  // and enters that of Ｇ (role 2) by; every other cell beside either group is closed.
  bool MarkRouteEnds();
  int SymbolsAround(int room);

  const TProblemTopology& Problem;
  TRoomPainting Shade;
  int Unknown = 0;
  // Count every room painted or taken back, so that a count names a painting: a rule
  // whose last walk ended at the same count would find nothing new. The path route
  // depends only on the bush rooms and the road groups of Ｓ and Ｇ: RouteChanges
  // counts the changes of those.
  uint64_t Changes = 0;
  uint64_t RouteChanges = 0;
  uint64_t ConnectivityWalkedAt = ~uint64_t{0};
  uint64_t PathRouteWalkedAt = ~uint64_t{0};
  uint64_t PathShapeWalkedAt = ~uint64_t{0};
  uint64_t ContinuationWalkedAt = ~uint64_t{0};
  int RuleLevel = 3;
  int TrialCursor = 1;  // trials go round the rooms from where the last one found something
  TContradiction Contradiction;

  std::vector<int32_t> GroupParent;
  std::vector<int32_t> GroupSize;
  std::vector<int32_t> GroupNext;  // circular list of a group's rooms
  std::vector<int32_t> GroupSymbols;  // symbol cells (Ｓ, Ｇ, ○) in the group, at the root
  std::vector<TTrailEntry> Trail;
  std::vector<TJoin> JoinLog;

  // Rooms whose ring test is due, and a stamp per room against queueing twice.
  std::vector<int32_t> RingQueue;
  std::vector<uint8_t> RingQueued;
  TGroupMarks RingMarks;
  std::vector<uint32_t> Seen;  // per group root: marked with this stamp
  uint32_t SeenStamp = 1;
  std::vector<TDeduction> Pending;  // what a pass has deduced, painted after the pass

  // Trials: per room and shade (index 2 room + shade - 1) how many rooms its last
  // trial painted, and the sweep that found it implied by another trial (such a
  // trial would learn nothing new). The road trial's paintings wait in RoadImplied for
  // the bush trial to agree with them.
  std::vector<int32_t> TrialPainted;
  std::vector<uint32_t> ImpliedInSweep;
  uint32_t Sweep = 0;
  std::vector<TDeduction> RoadImplied;
  std::vector<uint8_t> KnownShades;  // see KnowShades; empty when none are known
  // A full sweep without agree that learnt nothing keeps what both shades led to, and
  // the painting and level it swept: a Probe with agree there starts from them instead
  // of the same trials again (the search starts where grading stopped).
  std::vector<TDeduction> KeptAgreements;
  uint64_t KeptAt = ~uint64_t{0};
  int KeptLevel = 0;
  std::vector<uint8_t> BushImpliedShade;
  std::vector<uint32_t> BushImpliedStamp;
  uint32_t BushStamp = 0;
  std::vector<int32_t> DeadEndWeight;  // per room, see WeighDeadEnd
  std::vector<int32_t> Focus;  // the rooms a focused sweep tries
  std::vector<uint32_t> FocusStamp;
  uint32_t FocusSweep = 0;

  // Scratch of the graph walks, sized once.
  TRoadReach Reach;
  std::vector<int32_t> Stack;
  std::vector<int32_t> CellOrder;
  std::vector<int32_t> CellLow;
  std::vector<int32_t> CellParent;
  std::vector<int32_t> CellNext;
  std::vector<int32_t> CellDegree;
  std::vector<int32_t> Queue;
  std::vector<int32_t> Outward;
  std::vector<uint32_t> CellSeen;    // cell in the group being looked at
  std::vector<uint32_t> CellMarked;  // cell on the symbols' spanning path, or walked
  uint32_t CellStamp = 1;
  std::vector<int32_t> RoomPathSymbols;  // Ｓ, Ｇ and ○ in each room
  int StartRoom = -1;
  int GoalRoom = -1;
  // Per road group with symbols, found by ShapeGroup in one pass: each group cell's
  // nearest cell of the symbols' path and whether a △ lies on the way there, and per
  // group root its ○ count, whether it holds Ｓ or Ｇ, and its path's length.
  std::vector<int32_t> AttachCell;
  std::vector<uint8_t> AttachBlocked;
  std::vector<uint8_t> AttachSide;  // the direction from the attach cell in which the cell lies
  std::vector<int32_t> GroupCircles;
  std::vector<uint8_t> GroupEnds;  // bit 1 Ｓ, bit 2 Ｇ
  std::vector<int32_t> GroupPathCells;
  // A way out of a road group: the undecided cell, the end of the symbols' path it
  // hangs from and the side of that end it lies on.
  struct TWayOut {
    int32_t End;
    int32_t Cell;
    uint8_t Side;
  };
  std::vector<TWayOut> WaysOut;
  // Per cell, with RouteStamp: in or beside the road group of Ｓ or Ｇ, and the role
  // of a way out of it (see MarkRouteEnds); the ways out of each.
  std::vector<uint32_t> RouteClosed;
  std::vector<uint8_t> RouteRole;
  uint32_t RouteStamp = 0;
  std::array<std::vector<int32_t>, 2> RouteEnds;
};
