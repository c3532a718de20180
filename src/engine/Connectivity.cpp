#include <algorithm>

#include "engine/Solver.h"

// The road must be one tree holding Ｓ, so every road room lies in the part of the
// not-bush rooms that Ｓ reaches. A depth-first walk over those rooms from Ｓ finds
// the rooms it does not reach (bush, or a contradiction if road) and the cut rooms
// that some road needs to reach Ｓ (road). The rooms it paints leave the walk as it
// was: it stands at its fixpoint after them.
bool TSolver::ApplyConnectivity(bool& changed) {
  if (ConnectivityWalkedAt == Changes) return true;
  const int start = Problem.CellRoom[Problem.StartCell];
  std::fill(Order.begin(), Order.end(), -1);
  int time = 0;
  auto enter = [&](int room, int parent) {
    Order[room] = Low[room] = time++;
    WalkParent[room] = parent;
    WalkNext[room] = Problem.NeighbourStart[room];
    RoadBelow[room] = Shade[room] == ColorRoad ? room : -1;
    Stack.push_back(room);
  };
  Stack.clear();
  enter(start, -1);
  while (!Stack.empty()) {
    const int room = Stack.back();
    if (WalkNext[room] < Problem.NeighbourStart[room + 1]) {
      const int next = Problem.NeighbourRooms[WalkNext[room]++];
      if (Shade[next] == ColorBush) continue;
      if (Order[next] < 0) {
        enter(next, room);
      } else if (next != WalkParent[room]) {
        Low[room] = std::min(Low[room], Order[next]);
      }
      continue;
    }
    Stack.pop_back();
    const int parent = WalkParent[room];
    if (parent < 0) continue;
    Low[parent] = std::min(Low[parent], Low[room]);
    if (RoadBelow[room] < 0) continue;
    if (parent != start && Low[room] >= Order[parent] && Shade[parent] == ColorEmpty) {
      AddPending(parent, ColorRoad, TRule::Bridge, RoadBelow[room], start);
    }
    if (RoadBelow[parent] < 0) RoadBelow[parent] = RoadBelow[room];
  }

  for (int room = 1; room <= Problem.RoomCount(); ++room) {
    if (Order[room] >= 0 || Shade[room] == ColorBush) continue;
    if (Shade[room] == ColorRoad) {
      Pending.clear();
      return Contradict(TRule::CutOff, room, start);
    }
    int32_t bushNeighbour = -1;
    for (int k = Problem.NeighbourStart[room]; k < Problem.NeighbourStart[room + 1]; ++k) {
      if (Shade[Problem.NeighbourRooms[k]] == ColorBush) bushNeighbour = Problem.NeighbourRooms[k];
    }
    AddPending(room, ColorBush, TRule::CutOff, bushNeighbour, start);
  }
  if (!PaintPending(changed)) return false;
  ConnectivityWalkedAt = Changes;
  return true;
}
