#pragma once
// Which rooms lie side by side and along how many cell sides, and how many sides
// join the cells of each room to each other: the rooms as one graph, for rules
// that treat every room as a whole.

#include <cstdint>
#include <span>
#include <vector>

#include "board/Board.h"

struct TRoomNeighbour {
  uint16_t Room = 0;
  uint16_t Sides = 0;  // cell sides shared with it, walls or not
};

class TRoomNeighbours {
 public:
  // From the board's rooms as the last room analysis numbered them.
  void Build(const TBoard& board);
  std::span<const TRoomNeighbour> Of(uint16_t room) const;
  // Sides between two cells of the room itself; a room of n cells has at least n - 1.
  int InnerSides(uint16_t room) const { return InnerSideCounts[room]; }

 private:
  std::vector<uint32_t> Starts;  // room's neighbours are List[Starts[room]] ... List[Starts[room + 1] - 1]
  std::vector<TRoomNeighbour> List;
  std::vector<int> InnerSideCounts;
  std::vector<uint32_t> PlaceInList;  // work state of Build
};
