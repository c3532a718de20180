#pragma once
// Whether painting a room closes a ring of its colour, answered without walking the
// whole road. The coloured rooms are kept as a forest, a room joined to each room
// of its colour beside it; a group whose rooms touch along two sides, or whose
// room holds a ring inside, is a ring. Only the rooms coloured when play starts
// (the symbols' fixed road) can form a group that already holds a ring: every
// painting after that is refused when it would, and those rooms never change.

#include <cstdint>
#include <vector>

#include "base/LinkCutForest.h"
#include "board/Board.h"
#include "board/ProblemTopology.h"

class TRingGuard {
 public:
  // From the board's rooms and their present colours.
  void Rebuild(const TBoard& board);
  // Whether giving the empty room the colour would leave its group holding a ring:
  // a ring inside the room, two sides shared with one room, two rooms of one group
  // beside it, or a group that holds one already.
  bool ClosesRing(const TBoard& board, uint16_t room, TRoomColor color);
  // The room has just been coloured: it joins the rooms of its colour beside it.
  void Join(const TBoard& board, uint16_t room);
  // The room is about to lose its colour: it leaves its group.
  void Leave(const TBoard& board, uint16_t room);

 private:
  TProblemTopology Topology;
  TLinkCutForest Forest;
  std::vector<uint8_t> InRingGroup;
  // Marks on group roots, one stamp per question, so that no question clears them.
  std::vector<uint32_t> RootStamps;
  uint32_t Stamp = 0;

  uint32_t NextStamp();
};
