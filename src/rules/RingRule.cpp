/*
 * Builds the colour groups of a whole painting with union-find and marks the groups that hold a
 * ring; the same build answers whether the symbol rooms alone, painted road, close one.
 */
#include "rules/RingRule.h"

void TColourGroups::Build(const TProblemTopology& topology, std::span<const uint8_t> painting) {
  const auto rooms = static_cast<std::size_t>(topology.RoomCount()) + 1;
  // The sets are rebuilt only when the room count changes, which Ring's size from the last build
  // tells, so a builder reused on one problem keeps its storage.
  if (Ring.size() != rooms) Sets = TDisjointSets(static_cast<int>(rooms));
  Sets.Reset();
  Ring.assign(rooms, 0);
  RingRooms.clear();
  for (int room = 1; room <= topology.RoomCount(); ++room) {
    const uint8_t color = painting[room];
    if (color == ColorEmpty) continue;
    if (topology.RoomSelfRing[room]) RingRooms.push_back(room);
    const std::span<const int32_t> neighbours = topology.NeighboursOf(room);
    const std::span<const int32_t> contacts = topology.ContactsOf(room);
    for (std::size_t k = 0; k < neighbours.size(); ++k) {
      const int next = neighbours[k];
      // Each neighbouring pair is handled once, from its lower-numbered room, and only when both
      // rooms have the same colour.
      if (next < room || painting[next] != color) continue;
      // A ring is marked on its room and the group keeps growing, so that the mark
      // ends on the whole group.
      if (!Sets.Join(room, next) || contacts[k] > 1) RingRooms.push_back(room);
    }
  }
  // Marking after all the joins puts each mark on the group's final root.
  for (const int room : RingRooms) Ring[Sets.Find(room)] = 1;
  // This counts ring findings, not groups; AnyRing only asks whether it is above zero.
  RingCount = static_cast<int>(RingRooms.size());
}

bool SymbolRoomsCloseRing(const TProblemTopology& topology) {
  // Every other room stays empty, and Build skips empty rooms, so only the symbol rooms are
  // joined.
  TRoomPainting symbolRoads = EmptyPainting(topology.RoomCount());
  for (int room = 1; room <= topology.RoomCount(); ++room) {
    if (topology.RoomHasSymbol[room]) symbolRoads[room] = ColorRoad;
  }
  TColourGroups groups;
  groups.Build(topology, symbolRoads);
  return groups.AnyRing();
}
