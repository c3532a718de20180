#include "engine/QuickPair.h"

#include "rules/DisjointSets.h"
#include "rules/PaintingVerdict.h"
#include "engine/Solver.h"

namespace {

// How the road grows from its legs: breadth first or depth first, and what the ring
// rule paints on the way: nothing, what it forces anywhere (which can leave road cut
// off from Ｓ), or only around the road (bush where road would close a ring, road
// beside the road where bush would). Which one leaves no bush ring and no road cut off
// depends on the board, so each is tried in turn.
enum class TRingRule : uint8_t { None, Everywhere, AroundRoad };
struct TGrowth {
  bool DepthFirst;
  TRingRule RingRule;
};

void JoinGroupsOf(const TProblemTopology& puzzle, const std::vector<uint8_t>& painting, uint8_t shade,
                  TDisjointSets& groups) {
  for (int room = 1; room < static_cast<int>(painting.size()); ++room) {
    if (painting[room] != shade) continue;
    for (int k = puzzle.NeighbourStart[room]; k < puzzle.NeighbourStart[room + 1]; ++k) {
      if (painting[puzzle.NeighbourRooms[k]] == shade) groups.Join(room, puzzle.NeighbourRooms[k]);
    }
  }
}

// Whether the rooms of that shade beside the room lie in different groups, each
// touching it by one cell side; touched then holds the groups.
bool TouchesOnceEach(const TProblemTopology& puzzle, const std::vector<uint8_t>& painting, int room, uint8_t shade,
                     TDisjointSets& groups, std::vector<int32_t>& touched) {
  touched.clear();
  for (int k = puzzle.NeighbourStart[room]; k < puzzle.NeighbourStart[room + 1]; ++k) {
    if (painting[puzzle.NeighbourRooms[k]] != shade) continue;
    const int group = groups.Find(puzzle.NeighbourRooms[k]);
    for (const int32_t other : touched) {
      if (other == group) return false;
    }
    if (puzzle.NeighbourContacts[k] != 1) return false;
    touched.push_back(group);
  }
  return true;
}

// Whether the room of a solution can take the other shade alone, the rest kept: it
// holds no symbol and touches road by one cell side, so that as road it hangs on the
// road tree as a leaf and as bush it leaves the tree and its path from Ｓ to Ｇ as they
// were; turned bush, the bush rooms beside it lie in different groups, each touching
// it once, so that no bush ring closes.
bool TurnsAlone(const TProblemTopology& puzzle, const std::vector<uint8_t>& solution, TDisjointSets& bushGroups,
                int room, std::vector<int32_t>& touched) {
  if (puzzle.RoomHasSymbol[room] || puzzle.RoomSelfRing[room]) return false;
  int roadContacts = 0;
  for (int k = puzzle.NeighbourStart[room]; k < puzzle.NeighbourStart[room + 1]; ++k) {
    if (solution[puzzle.NeighbourRooms[k]] == ColorRoad) roadContacts += puzzle.NeighbourContacts[k];
  }
  return roadContacts == 1 &&
         (solution[room] == ColorBush || TouchesOnceEach(puzzle, solution, room, ColorBush, bushGroups, touched));
}

// The solver serves as the painting: its Assign refuses a shade that closes a ring,
// and its groups tell which rooms a new one would join. Each way of growing starts
// again from what was deduced.
class TRoadBuilder {
 public:
  TRoadBuilder(const TProblemTopology& puzzle, const std::vector<uint8_t>& deduced, TBudgetWatch& watch)
      : Puzzle(puzzle), Watch(watch), Solver(puzzle), Rooms(puzzle.RoomCount() + 1) {
    Placed = Solver.Place(deduced);
    Given.assign(Rooms, 0);
    for (int room = 1; room < Rooms; ++room) Given[room] = Solver.ShadeOf(room) != ColorEmpty;
    Base = Solver.TrailSize();
    Before.assign(Rooms, -1);
    Stamp.assign(Rooms, 0);
    Tree.reserve(Rooms);
    Queue.reserve(Rooms);
    Review.reserve(Rooms);
  }

  // The first solution, or false when the construction does not come out.
  bool Build(TGrowth growth) {
    if (!Placed) return false;
    Solver.UndoTo(Base);
    Growth = growth;
    LegsPainted = false;
    Target.assign(Rooms, 0);
    Reached.assign(Rooms, 0);
    Tree.clear();
    const int start = Puzzle.CellRoom[Puzzle.StartCell];
    const int goal = Puzzle.CellRoom[Puzzle.GoalCell];
    int circlesLeft = 0;
    for (const int cell : Puzzle.CircleCells) {
      const int room = Puzzle.CellRoom[cell];
      if (room == start || room == goal || Target[room]) continue;
      Target[room] = 1;
      ++circlesLeft;
    }
    Reach(start);
    // The road visits the nearest ○ not yet on it, and after the last one Ｇ.
    for (int end = start; end != goal;) {
      if (circlesLeft == 0) Target[goal] = 1;
      const int reached = PaintLeg(end);
      if (reached < 0) return false;
      Target[reached] = 0;
      Reach(reached);
      circlesLeft -= reached != goal;
      end = reached;
    }
    // Each △ hangs on the road by a leg of its own, before growing hems it in.
    for (const int cell : Puzzle.TriangleCells) {
      const int triangle = Puzzle.CellRoom[cell];
      if (Reached[triangle]) continue;
      const std::size_t treeSize = Tree.size();
      for (std::size_t k = 0; k < treeSize; ++k) Target[Tree[k]] = 1;
      const int reached = PaintLeg(triangle);
      for (std::size_t k = 0; k < treeSize; ++k) Target[Tree[k]] = 0;
      if (reached < 0) return false;
      Reach(triangle);
    }
    LegsPainted = true;
    if (!GrowRoad() || !BushElsewhere()) return false;
    Painting = Solver.Shades();
    return IsSolution(Puzzle, Painting) || (JoinBranches() && IsSolution(Puzzle, Painting));
  }

  // The legs do not depend on the way of growing: when they could not be painted, no
  // other way will come out either.
  bool Legs() const { return LegsPainted; }

  // A road room hanging on one contact, not given, turned bush: the path from Ｓ
  // to Ｇ stays as it was, and the bush stays free of rings when the bush rooms beside
  // it belong to different groups, each touching it once.
  bool Vary(std::vector<uint8_t>& second) {
    TDisjointSets bushGroups(Rooms);
    JoinGroupsOf(Puzzle, Painting, ColorBush, bushGroups);
    for (int room = 1; room < Rooms; ++room) {
      if (Painting[room] != ColorRoad || Given[room] || !TurnsAlone(Puzzle, Painting, bushGroups, room, Touched)) {
        continue;
      }
      // The verdict is the last word; a refusal here would refuse the next room for
      // the same reason, so one is asked at most.
      second = Painting;
      second[room] = ColorBush;
      return IsSolution(Puzzle, second);
    }
    return false;
  }

  const std::vector<uint8_t>& First() const { return Painting; }

 private:
  bool Paint(int room, uint8_t shade) { return Watch.Tick() && Solver.Assign(room, shade, TRule::Search); }

  void Reach(int room) {
    Reached[room] = 1;
    Tree.push_back(room);
  }

  // The room's target when it may carry the leg from `from` on, after `before`: it is
  // unpainted and touches no road but `from` (entered from there) and at most one
  // target, each once. 0 when it may carry the leg on, -1 when it may not.
  int Admit(int room, int before, int from) const {
    if (Solver.ShadeOf(room) != ColorEmpty || Puzzle.RoomSelfRing[room]) return -1;
    int target = 0;
    for (int k = Puzzle.NeighbourStart[room]; k < Puzzle.NeighbourStart[room + 1]; ++k) {
      const int next = Puzzle.NeighbourRooms[k];
      if (Solver.ShadeOf(next) != ColorRoad) continue;
      if (Puzzle.NeighbourContacts[k] != 1) return -1;
      if (next == from && before == from) continue;
      if (!Target[next] || target != 0) return -1;
      target = next;
    }
    return target;
  }

  // A shortest leg of new road from `from` to the nearest target, breadth first over
  // the rooms Admit lets through, painted road. The target reached, or -1.
  int PaintLeg(int from) {
    ++CurrentStamp;
    Queue.clear();
    Queue.push_back(from);
    Stamp[from] = CurrentStamp;
    int last = -1;
    int reached = -1;
    for (std::size_t head = 0; head < Queue.size() && reached < 0; ++head) {
      const int room = Queue[head];
      for (int k = Puzzle.NeighbourStart[room]; k < Puzzle.NeighbourStart[room + 1] && reached < 0; ++k) {
        const int next = Puzzle.NeighbourRooms[k];
        if (room == from && Target[next] && Puzzle.NeighbourContacts[k] == 1) {
          reached = next;
          break;
        }
        if (Stamp[next] == CurrentStamp || Puzzle.NeighbourContacts[k] != 1) continue;
        const int target = Admit(next, room, from);
        if (target < 0) continue;
        Stamp[next] = CurrentStamp;
        Before[next] = room;
        if (target > 0) {
          last = next;
          reached = target;
        } else {
          Queue.push_back(next);
        }
      }
    }
    if (reached < 0) return -1;
    for (int room = last; room >= 0 && room != from; room = Before[room]) {
      if (!Paint(room, ColorRoad)) return -1;
      Reach(room);
    }
    return reached;
  }

  // From the road outward, every room that can be road without a ring is road (and
  // joins any symbol room it touches). Growth passes bush rooms too, so road beyond
  // them starts a branch of its own, which joins the rest later (see JoinBranches) or
  // fails the verdict.
  bool GrowRoad() {
    Solver.SetRuleLevel(1);
    if (Growth.RingRule == TRingRule::Everywhere && !Solver.Propagate()) return false;
    Queue = Tree;
    if (Growth.RingRule == TRingRule::AroundRoad) {
      for (std::size_t k = 0; k < Tree.size(); ++k) {
        if (!SettleAround(Tree[k])) return false;
      }
    }
    for (std::size_t head = 0; head < Queue.size();) {
      int room = 0;
      if (Growth.DepthFirst) {
        room = Queue.back();
        Queue.pop_back();
      } else {
        room = Queue[head++];
      }
      for (int k = Puzzle.NeighbourStart[room]; k < Puzzle.NeighbourStart[room + 1]; ++k) {
        const int next = Puzzle.NeighbourRooms[k];
        if (Reached[next]) continue;
        if (Solver.ShadeOf(next) == ColorEmpty) {
          if (Puzzle.RoomSelfRing[next]) continue;
          if (!Watch.Tick()) return false;
          if (!Solver.Assign(next, ColorRoad, TRule::Search)) continue;
          if (Growth.RingRule == TRingRule::Everywhere && !Solver.Propagate()) return false;
        }
        Reach(next);
        Queue.push_back(next);
        if (Growth.RingRule == TRingRule::AroundRoad && !SettleAround(next)) return false;
      }
    }
    return true;
  }

  bool CanPaint(int room, uint8_t shade) {
    const int mark = Solver.TrailSize();
    if (!Solver.Assign(room, shade, TRule::Search)) return false;
    Solver.UndoTo(mark);
    return true;
  }

  bool TouchesRoad(int room) const {
    for (int k = Puzzle.NeighbourStart[room]; k < Puzzle.NeighbourStart[room + 1]; ++k) {
      if (Solver.ShadeOf(Puzzle.NeighbourRooms[k]) == ColorRoad) return true;
    }
    return false;
  }

  // The ring rule from a room just painted outward, as far as it paints: a room that
  // cannot be road is bush, and one beside the road that cannot be bush joins the road.
  // A room away from the road that cannot be bush waits until the road comes by.
  bool SettleAround(int painted) {
    Review.clear();
    Review.push_back(painted);
    while (!Review.empty()) {
      const int changed = Review.back();
      Review.pop_back();
      for (int k = Puzzle.NeighbourStart[changed]; k < Puzzle.NeighbourStart[changed + 1]; ++k) {
        const int room = Puzzle.NeighbourRooms[k];
        if (Solver.ShadeOf(room) != ColorEmpty) continue;
        uint8_t shade = ColorEmpty;
        if (!CanPaint(room, ColorRoad)) {
          shade = ColorBush;
        } else if (TouchesRoad(room) && !CanPaint(room, ColorBush)) {
          shade = ColorRoad;
        }
        if (shade == ColorEmpty) continue;
        if (!Paint(room, shade)) return false;
        if (shade == ColorRoad) {
          Reach(room);
          Queue.push_back(room);
        }
        Review.push_back(room);
      }
    }
    return true;
  }

  // Branches that growth started beyond bush and that never met the road from Ｓ: a
  // bush room touching that road and one branch, each once, turns road and joins
  // them (the road stays a tree, the path from Ｓ to Ｇ as it was, and bush with a room
  // fewer keeps no ring it did not have); a branch of one room, not given, among bush
  // groups it touches once each, turns bush. Given rooms keep their shades, so both
  // solutions extend what was given. True when it changed any.
  bool JoinBranches() {
    TDisjointSets roadGroups(Rooms);
    TDisjointSets bushGroups(Rooms);
    JoinGroupsOf(Puzzle, Painting, ColorRoad, roadGroups);
    JoinGroupsOf(Puzzle, Painting, ColorBush, bushGroups);
    const int start = Puzzle.CellRoom[Puzzle.StartCell];
    bool changedAny = false;
    for (bool changed = true; changed;) {
      changed = false;
      for (int room = 1; room < Rooms; ++room) {
        if (Puzzle.RoomSelfRing[room] || Given[room]) continue;
        const uint8_t shade = Painting[room];
        if (shade == ColorRoad && roadGroups.Find(room) == roadGroups.Find(start)) continue;
        TDisjointSets& groups = shade == ColorRoad ? bushGroups : roadGroups;
        if (!TouchesOnceEach(Puzzle, Painting, room, OtherColor(shade), groups, Touched)) continue;
        bool touchesStart = false;
        for (const int32_t group : Touched) touchesStart = touchesStart || group == roadGroups.Find(start);
        // A road room here has no road beside it (else it would touch a group twice
        // or be Ｓ's); a bush room joins Ｓ's road to one branch.
        if (shade == ColorBush && (!touchesStart || Touched.size() < 2)) continue;
        if ((shade == ColorRoad && !IsolatedRoad(room)) || !Watch.Tick()) continue;
        Painting[room] = OtherColor(shade);
        for (int k = Puzzle.NeighbourStart[room]; k < Puzzle.NeighbourStart[room + 1]; ++k) {
          if (Painting[Puzzle.NeighbourRooms[k]] == Painting[room]) groups.Join(room, Puzzle.NeighbourRooms[k]);
        }
        changed = changedAny = true;
      }
    }
    return changedAny;
  }

  bool IsolatedRoad(int room) const {
    for (int k = Puzzle.NeighbourStart[room]; k < Puzzle.NeighbourStart[room + 1]; ++k) {
      if (Painting[Puzzle.NeighbourRooms[k]] == ColorRoad) return false;
    }
    return true;
  }

  bool BushElsewhere() {
    for (int room = 1; room < Rooms; ++room) {
      if (Solver.ShadeOf(room) == ColorEmpty && !Paint(room, ColorBush)) return false;
    }
    return true;
  }

  const TProblemTopology& Puzzle;
  TBudgetWatch& Watch;
  TGrowth Growth{};
  TSolver Solver;
  int Rooms;
  bool Placed = false;  // what was deduced could be painted
  std::vector<uint8_t> Given;  // per room: painted in what was deduced (symbol rooms too)
  bool LegsPainted = false;
  int Base = 0;         // the solver's trail with it
  std::vector<uint8_t> Target;  // a symbol room the road is heading for
  std::vector<int32_t> Before;  // the room a leg came from
  std::vector<uint32_t> Stamp;  // reached by the current leg's walk
  uint32_t CurrentStamp = 0;
  // The road from Ｓ with its legs, then every room its growth has passed.
  std::vector<uint8_t> Reached;
  std::vector<int32_t> Tree;
  std::vector<int32_t> Queue;
  std::vector<int32_t> Review;  // rooms painted whose neighbours the ring rule has yet to look at
  std::vector<uint8_t> Painting;  // the first solution, once built
  std::vector<int32_t> Touched;  // scratch of TouchesOnceEach
};

}  // namespace

std::optional<TSolutionPair> FindQuickPair(const TProblemTopology& puzzle, const std::vector<uint8_t>& deduced,
                                           TBudgetWatch& watch) {
  constexpr TGrowth growths[] = {
      {false, TRingRule::AroundRoad}, {true, TRingRule::AroundRoad}, {false, TRingRule::Everywhere},
      {true, TRingRule::Everywhere},  {false, TRingRule::None},      {true, TRingRule::None},
  };
  TRoadBuilder builder(puzzle, deduced, watch);
  for (const TGrowth growth : growths) {
    TSolutionPair pair;
    if (builder.Build(growth) && builder.Vary(pair.Second)) {
      pair.First = builder.First();
      return pair;
    }
    if (!builder.Legs() || watch.Exhausted()) break;
  }
  return std::nullopt;
}

std::vector<uint8_t> ShadesNearSolution(const TProblemTopology& puzzle, const std::vector<uint8_t>& solution) {
  TDisjointSets bushGroups(static_cast<int>(solution.size()));
  JoinGroupsOf(puzzle, solution, ColorBush, bushGroups);
  std::vector<int32_t> touched;
  std::vector<uint8_t> shades(solution.size(), 0);
  for (int room = 1; room < static_cast<int>(solution.size()); ++room) {
    shades[room] = solution[room];
    if (TurnsAlone(puzzle, solution, bushGroups, room, touched)) shades[room] = ColorRoad | ColorBush;
  }
  return shades;
}
