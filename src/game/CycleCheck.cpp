#include "game/Directions.h"
#include "game/Game.h"

// The game's own ring verdict. The engine judges a full painting by a check of its
// own (engine/PaintingVerdict): two ways of reaching one answer, kept apart on
// purpose, so that the exhaustive test can hold the engine to the game.
// Breadth first over the cells of the room's colour that are joined to it. A cell
// that meets two or more already-queued cells of its colour closes a ring; in a
// ring-free group every cell after the first meets exactly one, its parent.
bool TGame::CheckCycles(uint16_t room) {
  TBoard& board = TheBoard;
  std::array<TCellPos, 65536>& queue = CellQueue;
  const TRoomRec& start = board.Rooms[room];
  const uint8_t color = start.Color;
  // The queue's ends are the walk's own; as locals they stay in registers.
  int queueHead = 1;
  int queueTail = 0;
  auto putCell = [&](int row, int col) {
    ++queueTail;
    queue[queueTail] = TCellPos{static_cast<uint8_t>(row), static_cast<uint8_t>(col)};
    board.Cell(row, col).Visited = 1;
  };

  putCell(start.FirstRow, start.FirstCol);
  int visitedNeighbours = 0;
  do {
    const TCellPos cell = queue[queueHead];
    ++queueHead;
    visitedNeighbours = 0;
    for (int d = 1; d <= 4; ++d) {
      const int row = cell.Row + DirectionSteps[d].Rows;
      const int col = cell.Col + DirectionSteps[d].Cols;
      const TLatticeSite& neighbour = board.Cell(row, col);
      if (board.Rooms[neighbour.Room].Color != color) continue;
      if (neighbour.Visited) {
        ++visitedNeighbours;
      } else {
        putCell(row, col);
      }
    }
  } while (queueHead <= queueTail && visitedNeighbours <= 1);

  (color == ColorRoad ? board.ReachedRoad : board.ReachedBush) = static_cast<uint16_t>(queueTail);
  // Only the queued cells were marked, so only they need clearing.
  for (int k = 1; k <= queueTail; ++k) board.Cell(queue[k].Row, queue[k].Col).Visited = 0;
  return visitedNeighbours <= 1;
}
