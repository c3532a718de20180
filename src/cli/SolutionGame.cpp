/*
 * Builds a saved game from a solution by adding one click for each painted free room, then formats
 * it together with the board.
 */
#include "cli/SolutionGame.h"

#include "board/MoveRec.h"
#include "files/ProblemText.h"

std::string FormatSolutionGame(const TBoard& board, const std::vector<uint8_t>& solution) {
  TSavedGame game;
  for (int n = 1; n <= board.RoomCount; ++n) {
    const TRoomRec& room = board.Rooms[n];
    // Rooms are numbered from 1. Rooms that are not free and rooms left empty get no move, and
    // solution must hold an entry for every room up to RoomCount.
    if (!room.Free || solution[n] == ColorEmpty) continue;
    game.Moves.push_back(
        TMoveRec{room.FirstRow, room.FirstCol, solution[n] == ColorRoad ? TMoveRec::Left : TMoveRec::Right});
  }
  return FormatProblemText({board, std::move(game)});
}

std::string FormatPaintingGrid(const TProblemTopology& puzzle, const std::vector<uint8_t>& shades) {
  std::string text;
  for (int r = 0; r < puzzle.Rows; ++r) {
    for (int c = 0; c < puzzle.Cols; ++c) {
      const uint8_t shade = shades[puzzle.CellRoom[r * puzzle.Cols + c]];
      text += shade == ColorRoad ? 'R' : shade == ColorBush ? 'B' : '.';
    }
    text += '\n';
  }
  return text;
}
