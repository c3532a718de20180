#pragma once
// The road must be one piece holding Ｓ. Over a part painting: which rooms can still
// join the road of Ｓ (those it reaches through rooms not bush), and which undecided
// rooms some road room needs on every way to Ｓ (they cut it off when bush).

#include <cstdint>
#include <span>
#include <vector>

#include "board/ProblemTopology.h"

// An undecided room that stands between Ｓ and a road room beyond it.
struct TNeededRoom {
  int32_t Room = -1;
  int32_t RoadBeyond = -1;
};

class TRoadReach {
 public:
  explicit TRoadReach(int roomCount);

  // A depth-first walk over the rooms not bush from the start room, keeping the
  // lowest entry each subtree reaches back to (its cut rooms).
  void Walk(const TProblemTopology& topology, std::span<const uint8_t> painting, int startRoom);
  bool Reached(int room) const { return Order[room] >= 0; }
  // In the order the walk finds them; a room needed by several subtrees comes once for each.
  const std::vector<TNeededRoom>& Needed() const { return NeededRooms; }

 private:
  std::vector<int32_t> Order;
  std::vector<int32_t> Low;
  std::vector<int32_t> WalkParent;
  std::vector<int32_t> WalkNext;
  std::vector<int32_t> RoadBelow;  // a road room in the walk subtree, or -1
  std::vector<int32_t> Stack;
  std::vector<TNeededRoom> NeededRooms;
};
