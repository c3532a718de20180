#pragma once
// The ring rule at room level: no colour may close a ring of side-by-side cells. The
// rooms are joined sets of cells, so a colour closes a ring exactly when a room of it
// holds one inside (the topology's flag), two rooms of it share two or more sides, or
// its rooms, joined where they touch, close a loop. The game and the engine keep the
// groups of rooms of one colour in structures of their own (a forest that follows
// clicks and undos, union-find that the search undoes); the rule reads them through
// the group of a room.

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "board/ProblemTopology.h"
#include "rules/DisjointSets.h"
#include "rules/RoomPainting.h"

// The group a room's colour already holds a ring in: whatever joins it closes one.
constexpr int32_t GroupHoldingRing = -1;

// The rooms a refused colour rests on: the room itself (its own ring), a room it
// shares two sides with, or two rooms of one group beside it.
struct TRingReason {
  int32_t Room1 = -1;
  int32_t Room2 = -1;
};

// Marks on groups for one question at a time, each with the room that marked it; a
// new question needs no clearing.
class TGroupMarks {
 public:
  void Resize(std::size_t groups) {
    Stamps.assign(groups, 0);
    By.assign(groups, -1);
    Stamp = 0;
  }
  void NextQuestion() {
    if (++Stamp == 0) {
      std::fill(Stamps.begin(), Stamps.end(), 0);
      Stamp = 1;
    }
  }
  // Marks the group for the room; false, with the room that marked it first, when it
  // was marked already in this question.
  bool Mark(int32_t group, int32_t room, int32_t& markedBy) {
    if (Stamps[group] == Stamp) {
      markedBy = By[group];
      return false;
    }
    Stamps[group] = Stamp;
    By[group] = room;
    return true;
  }

 private:
  std::vector<uint32_t> Stamps;
  std::vector<int32_t> By;
  uint32_t Stamp = 0;
};

// Whether giving the room the colour closes a ring, the rest of the painting as it
// stands; groupOf(room) names the group of a coloured room, or GroupHoldingRing.
template <class TGroupOf>
bool ClosesRing(const TProblemTopology& topology, std::span<const uint8_t> painting, int room, uint8_t color,
                TGroupOf&& groupOf, TGroupMarks& marks, TRingReason& why) {
  why = TRingReason{room, -1};
  if (topology.RoomSelfRing[room]) return true;
  marks.NextQuestion();
  const int end = topology.NeighbourStart[room + 1];
  for (int k = topology.NeighbourStart[room]; k < end; ++k) {
    const int32_t next = topology.NeighbourRooms[k];
    if (painting[next] != color) continue;
    const int32_t group = topology.NeighbourContacts[k] > 1 ? GroupHoldingRing : groupOf(next);
    if (group == GroupHoldingRing) {
      why.Room1 = next;
      return true;
    }
    if (!marks.Mark(group, next, why.Room1)) {
      why.Room2 = next;
      return true;
    }
  }
  return false;
}

// The groups of side-by-side rooms of one colour in a whole painting, and which of
// them hold a ring: for a painting judged at once, where nothing is undone.
class TColourGroups {
 public:
  void Build(const TProblemTopology& topology, std::span<const uint8_t> painting);

  int GroupOf(int room) { return Sets.Find(room); }
  bool HoldsRing(int room) { return Ring[Sets.Find(room)] != 0; }
  bool AnyRing() const { return RingCount > 0; }

 private:
  TDisjointSets Sets{0};
  std::vector<uint8_t> Ring;  // per group root
  std::vector<int32_t> RingRooms;
  int RingCount = 0;
};

// Whether the symbol rooms alone, all road before the first move, close a ring.
bool SymbolRoomsCloseRing(const TProblemTopology& topology);
