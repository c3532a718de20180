/*
 * Keeps a room-level painting and a link-cut forest of same-coloured neighbouring rooms, so the
 * ring rule can ask whether a colour would close a ring. Rebuild must run first. After that, each
 * painting is followed by Join and each erasure is preceded by Leave, so ClosesRing and RingCells
 * read a painting and forest that match the board.
 */
#include "game/RingGuard.h"

#include "rules/RingCells.h"

void TRingGuard::Rebuild(const TBoard& board) {
  const std::size_t rooms = board.RoomCount;
  TheTopology = ReadTopology(board);
  ThePainting = EmptyPainting(static_cast<int>(rooms));
  for (std::size_t room = 1; room <= rooms; ++room) ThePainting[room] = board.Rooms[room].Color;
  Forest.Reset(static_cast<int>(rooms));
  Marks.Resize(rooms + 1);

  TColourGroups groups;
  groups.Build(TheTopology, ThePainting);
  // Flags the rooms whose colour group already holds a ring at rebuild; ClosesRing gives all of
  // them the single group GroupHoldingRing.
  InRingGroup.assign(rooms + 1, 0);
  for (uint16_t room = 1; room <= rooms; ++room) {
    if (ThePainting[room] == ColorEmpty) continue;
    InRingGroup[room] = groups.HoldsRing(room);
    for (const int next : TheTopology.NeighboursOf(room)) {
      // Rooms of one group stay in one tree even where they close a ring.
      if (next > room && ThePainting[next] == ThePainting[room] && !Forest.Connected(room, next)) {
        // next > room visits each neighbouring pair once, and the Connected check keeps the forest
        // free of cycles where the group closes a ring.
        Forest.Link(room, next);
      }
    }
  }
}

bool TRingGuard::ClosesRing(uint16_t room, TRoomColor color) {
  // Every other room's group is the root of its tree.
  auto groupOf = [this](int next) { return InRingGroup[next] ? GroupHoldingRing : Forest.Root(next); };
  TRingReason why;
  return ::ClosesRing(TheTopology, ThePainting, room, color, groupOf, Marks, why);
}

std::vector<TCellPos> TRingGuard::RingCells(uint16_t room, TRoomColor color) const {
  std::vector<TCellPos> ring;
  for (const int cell : FindRingCells(TheTopology, ThePainting, room, color)) {
    // The topology's row and column are shifted by one to the board's counting.
    ring.push_back(TCellPos{static_cast<uint8_t>(TheTopology.RowOf(cell) + 1),
                            static_cast<uint8_t>(TheTopology.ColOf(cell) + 1)});
  }
  return ring;
}

void TRingGuard::Join(uint16_t room, TRoomColor color) {
  ThePainting[room] = color;
  for (const int next : TheTopology.NeighboursOf(room)) {
    if (ThePainting[next] != color) continue;
    // A room given back by undo returns to the groups it left, which hold no ring.
    if (!Forest.Connected(room, next)) Forest.Link(room, next);
  }
}

void TRingGuard::Leave(uint16_t room) {
  // The colour is read before it is cleared, since it picks the neighbours whose links are cut.
  const uint8_t color = ThePainting[room];
  for (const int next : TheTopology.NeighboursOf(room)) {
    if (ThePainting[next] == color) Forest.Cut(room, next);
  }
  ThePainting[room] = ColorEmpty;
}
