/*
 * Copies the board, sets it idle, resets it to its problem and empties every room's colour.
 */
#include "game/ProblemPicture.h"

std::unique_ptr<TBoard> ProblemPicture(const TBoard& board) {
  auto picture = std::make_unique<TBoard>(board);
  picture->Mode = ModeIdle;
  picture->ResetToProblem();
  for (int room = 1; room <= picture->RoomCount; ++room) picture->Rooms[room].Color = ColorEmpty;
  return picture;
}
