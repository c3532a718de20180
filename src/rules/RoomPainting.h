#pragma once
// A painting of a problem's rooms: one colour per room (ColorEmpty, ColorRoad or
// ColorBush), indexed by the topology's room number, slot 0 unused. What the game
// shows and what the engine searches are both this.

#include <cstdint>
#include <vector>

#include "board/Board.h"

using TRoomPainting = std::vector<uint8_t>;

// Every room empty: the painting of a problem of that many rooms before play.
inline TRoomPainting EmptyPainting(int roomCount) {
  return TRoomPainting(static_cast<std::size_t>(roomCount) + 1, ColorEmpty);
}
