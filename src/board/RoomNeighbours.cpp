/*
 * Builds TRoomNeighbours from the room chains that AnalyzeRooms wrote. For each room in turn it
 * walks the chain, looks at the four cells beside each cell, and appends each newly met neighbour
 * room to List. Starts then cuts List into one slice per room. Neighbours keep the order in which
 * they were met.
 */
#include "board/RoomNeighbours.h"

#include <array>

namespace {
struct TStep {
  int Rows;
  int Cols;
};
constexpr std::array<TStep, 4> SideSteps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
}  // namespace

void TRoomNeighbours::Build(const TBoard& board) {
  const std::size_t rooms = board.RoomCount;
  Starts.assign(rooms + 2, 0);
  InnerSideCounts.assign(rooms + 1, 0);
  PlaceInList.assign(rooms + 1, 0);
  List.clear();
  List.reserve(4 * static_cast<std::size_t>(board.RowCount) * board.ColCount);
  for (uint16_t room = 1; room <= rooms; ++room) {
    const uint32_t start = static_cast<uint32_t>(List.size());
    Starts[room] = start;
    int innerCount = 0;
    for (int row = board.Rooms[room].FirstRow, col = board.Rooms[room].FirstCol; row != 0;) {
      const TLatticeSite& cell = board.Cell(row, col);
      for (const TStep step : SideSteps) {
        // Cells off the board carry the ring's room, which is past every real one.
        const uint16_t other = board.Cell(row + step.Rows, col + step.Cols).Room;
        if (other == room) {
          ++innerCount;
        } else if (other != 0 && other <= rooms) {
          uint32_t& place = PlaceInList[other];
          if (place >= start && place < List.size() && List[place].Room == other) {
            ++List[place].Sides;
          } else {
            place = static_cast<uint32_t>(List.size());
            List.push_back(TRoomNeighbour{other, 1});
          }
        }
      }
      row = cell.NextRow;
      col = cell.NextCol;
    }
    // Each inner side was met from both of its cells.
    InnerSideCounts[room] = innerCount / 2;
  }
  Starts[rooms + 1] = static_cast<uint32_t>(List.size());
}

std::span<const TRoomNeighbour> TRoomNeighbours::Of(uint16_t room) const {
  // room must lie in 0 ... RoomCount of the last Build. Room 0 gives an empty span.
  return {List.data() + Starts[room], List.data() + Starts[room + 1]};
}
