/*
 * Puts a painting of room shades on a fresh problem picture, either as a board to show or as a
 * saved game of clicks.
 */
#include "service/SolutionPicture.h"

#include "board/MoveRec.h"
#include "engine/BoardAdapter.h"
#include "files/ProblemText.h"
#include "game/ProblemPicture.h"

std::shared_ptr<const TBoard> PaintedPicture(const TBoard& board, const std::vector<uint8_t>& shades) {
  std::shared_ptr<TBoard> picture = ProblemPicture(board);
  WritePainting(shades, *picture);
  return picture;
}

std::string FormatSolutionGame(const TBoard& board, const std::vector<uint8_t>& shades) {
  // The picture's rooms are numbered as the engine reads them, whatever play did to
  // the board's.
  const std::unique_ptr<TBoard> picture = ProblemPicture(board);
  TSavedGame game;
  for (int n = 1; n <= picture->RoomCount; ++n) {
    const TRoomRec& room = picture->Rooms[n];
    // Only free rooms with a known shade give a click, at the room's first cell: left for road,
    // right for any other shade.
    if (!room.Free || shades[n] == ColorEmpty) continue;
    game.Moves.push_back(
        TMoveRec{room.FirstRow, room.FirstCol, shades[n] == ColorRoad ? TMoveRec::Left : TMoveRec::Right});
  }
  return FormatProblemText({*picture, std::move(game)});
}
