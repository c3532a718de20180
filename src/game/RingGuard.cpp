#include "game/RingGuard.h"

#include <algorithm>

namespace {
bool HoldsRingInside(const TBoard& board, const TRoomNeighbours& neighbours, uint16_t room) {
  // A room's cells are joined, so they hold a ring once they share as many sides as there are cells.
  return neighbours.InnerSides(room) >= board.Rooms[room].CellCount;
}
}  // namespace

uint32_t TRingGuard::NextStamp() {
  if (++Stamp == 0) {
    std::fill(RootStamps.begin(), RootStamps.end(), 0);
    Stamp = 1;
  }
  return Stamp;
}

void TRingGuard::Rebuild(const TBoard& board) {
  const std::size_t rooms = board.RoomCount;
  Neighbours.Build(board);
  Forest.Reset(static_cast<int>(rooms));
  InRingGroup.assign(rooms + 1, 0);
  RootStamps.assign(rooms + 1, 0);
  Stamp = 0;

  std::vector<uint16_t> ringRooms;
  for (uint16_t room = 1; room <= rooms; ++room) {
    const TRoomColor color = board.Rooms[room].Color;
    if (color == ColorEmpty) continue;
    if (HoldsRingInside(board, Neighbours, room)) ringRooms.push_back(room);
    for (const TRoomNeighbour& next : Neighbours.Of(room)) {
      if (next.Room < room || board.Rooms[next.Room].Color != color) continue;
      // Rooms of one group stay in one tree even where they close a ring, so that the
      // ring marks the whole group.
      if (Forest.Connected(room, next.Room)) {
        ringRooms.push_back(room);
        continue;
      }
      Forest.Link(room, next.Room);
      if (next.Sides >= 2) ringRooms.push_back(room);
    }
  }
  // The forest is whole now, so each group's root stays put while it is marked and read.
  const uint32_t ringMark = NextStamp();
  for (const uint16_t room : ringRooms) RootStamps[Forest.Root(room)] = ringMark;
  for (uint16_t room = 1; room <= rooms; ++room) {
    if (board.Rooms[room].Color != ColorEmpty) InRingGroup[room] = RootStamps[Forest.Root(room)] == ringMark;
  }
}

bool TRingGuard::ClosesRing(const TBoard& board, uint16_t room, TRoomColor color) {
  if (HoldsRingInside(board, Neighbours, room)) return true;
  const uint32_t seen = NextStamp();
  for (const TRoomNeighbour& next : Neighbours.Of(room)) {
    if (board.Rooms[next.Room].Color != color) continue;
    if (next.Sides >= 2 || InRingGroup[next.Room]) return true;
    uint32_t& rootStamp = RootStamps[Forest.Root(next.Room)];
    if (rootStamp == seen) return true;
    rootStamp = seen;
  }
  return false;
}

void TRingGuard::Join(const TBoard& board, uint16_t room) {
  const TRoomColor color = board.Rooms[room].Color;
  for (const TRoomNeighbour& next : Neighbours.Of(room)) {
    if (board.Rooms[next.Room].Color != color) continue;
    // A room given back by undo returns to the groups it left, which hold no ring.
    if (!Forest.Connected(room, next.Room)) Forest.Link(room, next.Room);
  }
}

void TRingGuard::Leave(const TBoard& board, uint16_t room) {
  const TRoomColor color = board.Rooms[room].Color;
  for (const TRoomNeighbour& next : Neighbours.Of(room)) {
    if (board.Rooms[next.Room].Color == color) Forest.Cut(room, next.Room);
  }
}
