#include "game/RingGuard.h"

#include <algorithm>

uint32_t TRingGuard::NextStamp() {
  if (++Stamp == 0) {
    std::fill(RootStamps.begin(), RootStamps.end(), 0);
    Stamp = 1;
  }
  return Stamp;
}

void TRingGuard::Rebuild(const TBoard& board) {
  const std::size_t rooms = board.RoomCount;
  Topology = ReadTopology(board);
  Forest.Reset(static_cast<int>(rooms));
  InRingGroup.assign(rooms + 1, 0);
  RootStamps.assign(rooms + 1, 0);
  Stamp = 0;

  std::vector<uint16_t> ringRooms;
  for (uint16_t room = 1; room <= rooms; ++room) {
    const TRoomColor color = board.Rooms[room].Color;
    if (color == ColorEmpty) continue;
    if (Topology.RoomSelfRing[room]) ringRooms.push_back(room);
    const std::span<const int32_t> neighbours = Topology.NeighboursOf(room);
    const std::span<const int32_t> contacts = Topology.ContactsOf(room);
    for (std::size_t k = 0; k < neighbours.size(); ++k) {
      const uint16_t next = static_cast<uint16_t>(neighbours[k]);
      if (next < room || board.Rooms[next].Color != color) continue;
      // Rooms of one group stay in one tree even where they close a ring, so that the
      // ring marks the whole group.
      if (Forest.Connected(room, next)) {
        ringRooms.push_back(room);
        continue;
      }
      Forest.Link(room, next);
      if (contacts[k] >= 2) ringRooms.push_back(room);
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
  if (Topology.RoomSelfRing[room]) return true;
  const uint32_t seen = NextStamp();
  const std::span<const int32_t> neighbours = Topology.NeighboursOf(room);
  const std::span<const int32_t> contacts = Topology.ContactsOf(room);
  for (std::size_t k = 0; k < neighbours.size(); ++k) {
    const int next = neighbours[k];
    if (board.Rooms[next].Color != color) continue;
    if (contacts[k] >= 2 || InRingGroup[next]) return true;
    uint32_t& rootStamp = RootStamps[Forest.Root(next)];
    if (rootStamp == seen) return true;
    rootStamp = seen;
  }
  return false;
}

void TRingGuard::Join(const TBoard& board, uint16_t room) {
  const TRoomColor color = board.Rooms[room].Color;
  for (const int next : Topology.NeighboursOf(room)) {
    if (board.Rooms[next].Color != color) continue;
    // A room given back by undo returns to the groups it left, which hold no ring.
    if (!Forest.Connected(room, next)) Forest.Link(room, next);
  }
}

void TRingGuard::Leave(const TBoard& board, uint16_t room) {
  const TRoomColor color = board.Rooms[room].Color;
  for (const int next : Topology.NeighboursOf(room)) {
    if (board.Rooms[next].Color == color) Forest.Cut(room, next);
  }
}
