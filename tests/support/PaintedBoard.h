#pragma once
// Hand-drawn boards as the rules read them, with a painting.

#include <memory>
#include <string>
#include <vector>

#include "GameBoards.h"
#include "board/ProblemTopology.h"
#include "rules/RoomPainting.h"

// A hand-drawn board as the rules read it, with a painting given as one colour per
// cell: R road, B bush, '.' empty; a room takes the colour of its cells.
struct TPaintedBoard {
  TProblemTopology Topology;
  TRoomPainting Painting;
};

inline TPaintedBoard DrawPainted(const std::vector<std::string>& rooms, const std::vector<std::string>& colors,
                          const std::vector<std::string>& marks = {}) {
  auto board = std::make_unique<TBoard>();
  DrawRooms(*board, rooms, marks);
  board->ResetToProblem();
  TPaintedBoard painted{ReadTopology(*board), EmptyPainting(board->RoomCount)};
  for (int cell = 0; cell < painted.Topology.CellCount(); ++cell) {
    const char ch = colors[painted.Topology.RowOf(cell)][painted.Topology.ColOf(cell)];
    painted.Painting[painted.Topology.CellRoom[cell]] = ch == 'R' ? ColorRoad : ch == 'B' ? ColorBush : ColorEmpty;
  }
  return painted;
}
