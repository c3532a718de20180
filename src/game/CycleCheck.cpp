#include "game/Directions.h"
#include "game/Game.h"

// Breadth first over the cells of the room's colour that are joined to it. A cell
// that meets two or more already-queued cells of its colour closes a ring; in a
// ring-free group every cell after the first meets exactly one, its parent.
bool TGame::CheckCycles(uint16_t room) {
  const TRoomRec& start = TheBoard.Rooms[room];
  const uint8_t color = start.Color;
  auto putCell = [this](int row, int col) {
    ++QueueTail;
    CellQueue[QueueTail] = TCellPos{static_cast<uint8_t>(row), static_cast<uint8_t>(col)};
    TheBoard.Cell(row, col).Visited = 1;
  };

  QueueTail = 0;
  QueueHead = 1;
  putCell(start.FirstRow, start.FirstCol);
  int visitedNeighbours = 0;
  do {
    const TCellPos cell = CellQueue[QueueHead];
    ++QueueHead;
    visitedNeighbours = 0;
    for (int d = 1; d <= 4; ++d) {
      const int row = cell.Row + DirectionSteps[d].Rows;
      const int col = cell.Col + DirectionSteps[d].Cols;
      const TLatticeSite& neighbour = TheBoard.Cell(row, col);
      if (TheBoard.Rooms[neighbour.Room].Color != color) continue;
      if (neighbour.Visited) {
        ++visitedNeighbours;
      } else {
        putCell(row, col);
      }
    }
  } while (QueueHead <= QueueTail && visitedNeighbours <= 1);

  (color == ColorRoad ? TheBoard.ReachedRoad : TheBoard.ReachedBush) = QueueTail;
  // Only the queued cells were marked, so only they need clearing.
  for (int k = 1; k <= QueueTail; ++k) TheBoard.Cell(CellQueue[k].Row, CellQueue[k].Col).Visited = 0;
  return visitedNeighbours <= 1;
}
