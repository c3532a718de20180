/*
 * Walks the rooms that are not bush from the start room, depth first on an explicit stack, keeping
 * entry order and low links as in a cut-vertex search. On the way it records each undecided room
 * that a road subtree cannot get past to reach Ｓ. The constructor sizes the buffers once, and each
 * Walk reuses them; Reached and Needed read the last walk.
 */
#include "rules/Connectivity.h"

#include <algorithm>

#include "rules/RoomPainting.h"

TRoadReach::TRoadReach(int roomCount) {
  // One slot more than the room count, so rooms index from 1 as in the painting and slot 0 goes
  // unused.
  const auto rooms = static_cast<std::size_t>(roomCount) + 1;
  Order.assign(rooms, -1);
  Low.assign(rooms, 0);
  WalkParent.assign(rooms, -1);
  WalkNext.assign(rooms, 0);
  RoadBelow.assign(rooms, -1);
  Stack.reserve(rooms);
  NeededRooms.reserve(rooms);
}

void TRoadReach::Walk(const TProblemTopology& topology, std::span<const uint8_t> painting, int startRoom) {
  // Only Order needs clearing: every other per-room value is set when its room is entered, and
  // Order -1 marks a room not entered.
  std::fill(Order.begin(), Order.end(), -1);
  NeededRooms.clear();
  int time = 0;
  auto enter = [&](int room, int parent) {
    Order[room] = Low[room] = time++;
    WalkParent[room] = parent;
    WalkNext[room] = topology.NeighbourStart[room];
    // A road room is its own witness; any other room waits for one to pass up from a child.
    RoadBelow[room] = painting[room] == ColorRoad ? room : -1;
    Stack.push_back(room);
  };
  Stack.clear();
  enter(startRoom, -1);
  while (!Stack.empty()) {
    const int room = Stack.back();
    if (WalkNext[room] < topology.NeighbourStart[room + 1]) {
      const int next = topology.NeighbourRooms[WalkNext[room]++];
      // Bush works as a wall; empty and road rooms are both walked.
      if (painting[next] == ColorBush) continue;
      if (Order[next] < 0) {
        enter(next, room);
      } else if (next != WalkParent[room]) {
        // An edge back to a room entered earlier, other than the tree edge to the parent, lowers
        // this room's low link.
        Low[room] = std::min(Low[room], Order[next]);
      }
      continue;
    }
    Stack.pop_back();
    const int parent = WalkParent[room];
    if (parent < 0) continue;
    Low[parent] = std::min(Low[parent], Low[room]);
    if (RoadBelow[room] < 0) continue;
    // The parent cuts this subtree off from Ｓ when nothing in it reaches back above the parent. It
    // is recorded only when the subtree holds road and the parent is undecided, and never for the
    // start room. For a chain S–A–B with B road and A empty, Low[B]=2 ≥ Order[A]=1, so A is needed
    // with B as the road beyond.
    if (parent != startRoom && Low[room] >= Order[parent] && painting[parent] == ColorEmpty) {
      NeededRooms.push_back(TNeededRoom{parent, RoadBelow[room]});
    }
    // The first road witness found below passes up, so every ancestor above a road room has one.
    if (RoadBelow[parent] < 0) RoadBelow[parent] = RoadBelow[room];
  }
}
