#include "window/PictureBoards.h"

std::shared_ptr<TBoard> PictureBoard(const TBoard& board) {
  auto picture = std::make_shared<TBoard>(board);
  picture->Mode = ModeIdle;
  for (int r = 1; r <= picture->RowCount; ++r)
    for (int c = 1; c <= picture->ColCount; ++c)
      if (picture->Cell(r, c).Mark == MarkDot) picture->Cell(r, c).Mark = MarkNone;
  picture->AnalyzeRooms();
  for (int room = 1; room <= picture->RoomCount; ++room) picture->Rooms[room].Color = ColorEmpty;
  return picture;
}

// Cell by cell, so that the picture's room numbers need not be the puzzle's.
std::shared_ptr<TBoard> PaintedBoard(const TBoard& board, const TPuzzle& puzzle, const std::vector<uint8_t>& shades) {
  std::shared_ptr<TBoard> painted = PictureBoard(board);
  for (int cell = 0; cell < puzzle.CellCount(); ++cell) {
    const int room = painted->Cell(puzzle.RowOf(cell) + 1, puzzle.ColOf(cell) + 1).Room;
    painted->Rooms[room].Color = static_cast<TRoomColor>(shades[puzzle.CellRoom[cell]]);
  }
  return painted;
}
