#pragma once
// Whether painting a room closes a ring of its colour, answered without walking the
// whole road. The coloured rooms are kept as a forest, a room joined to each room
// of its colour beside it, and the ring rule reads a room's group as the root of its
// tree. Only the rooms coloured when play starts (the symbols' fixed road) can form
// a group that already holds a ring: every painting after that is refused when it
// would, and those rooms never change.

#include <cstdint>
#include <vector>

#include "base/LinkCutForest.h"
#include "board/Board.h"
#include "board/ProblemTopology.h"
#include "rules/RingRule.h"
#include "rules/RoomPainting.h"

class TRingGuard {
 public:
  // From the board's rooms and their present colours.
  void Rebuild(const TBoard& board);
  // Whether giving the empty room the colour closes a ring.
  bool ClosesRing(uint16_t room, TRoomColor color);
  // The cells, as the board counts them, of a ring that the colour would close
  // through the room, for showing the player.
  std::vector<TCellPos> RingCells(uint16_t room, TRoomColor color) const;
  // The room has just been given the colour: it joins the rooms of its colour beside it.
  void Join(uint16_t room, TRoomColor color);
  // The room is about to lose its colour: it leaves its group.
  void Leave(uint16_t room);

  const TProblemTopology& Topology() const { return TheTopology; }
  const TRoomPainting& Painting() const { return ThePainting; }

 private:
  TProblemTopology TheTopology;
  TRoomPainting ThePainting;
  TLinkCutForest Forest;
  std::vector<uint8_t> InRingGroup;
  TGroupMarks Marks;
};
