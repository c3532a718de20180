#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "CellWalk.h"
#include "GameBoards.h"

namespace {

// Random boards of a few letters (so rooms of odd shapes, some holding a ring
// inside) with random symbols (so fixed road, at times already a ring), played with
// random clicks, undos and redos. Every painting of an empty room is accepted
// exactly when the test's own cell walk over the board as it would be finds no ring.
TEST(RingGuard, AgreesWithTheWalkOnRandomGames) {
  std::mt19937 random(11);
  for (int boardNumber = 0; boardNumber < 300; ++boardNumber) {
    SCOPED_TRACE(boardNumber);
    const int rows = 2 + static_cast<int>(random() % 6);
    const int cols = 2 + static_cast<int>(random() % 6);
    const int letters = 2 + static_cast<int>(random() % 3);
    std::vector<std::string> rooms(rows, std::string(cols, 'a'));
    std::vector<std::string> marks(rows, std::string(cols, '.'));
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < cols; ++c) {
        rooms[r][c] = static_cast<char>('a' + random() % letters);
        if (random() % 8 == 0) marks[r][c] = 'o';
      }
    }
    TTestGame game;
    game.Start(rooms, marks);
    const TBoard& board = game.Game->Board();
    const TProblemTopology topology = ReadTopology(board);
    for (int step = 0; step < 120; ++step) {
      SCOPED_TRACE(step);
      const int choice = static_cast<int>(random() % 10);
      if (choice == 0) {
        game.Game->UndoLastMove();
        continue;
      }
      if (choice == 1) {
        game.Game->RedoMove();
        continue;
      }
      const uint8_t row = static_cast<uint8_t>(1 + random() % rows);
      const uint8_t col = static_cast<uint8_t>(1 + random() % cols);
      const uint8_t button = static_cast<uint8_t>(random() % 2);
      const uint16_t room = board.Cell(row, col).Room;
      if (board.Rooms[room].Color != ColorEmpty) {
        TGameTestAccess::ClickCell(*game.Game, row, col, button);
        continue;
      }
      const TRoomColor color = button == 0 ? ColorRoad : ColorBush;
      std::vector<uint8_t> shades(static_cast<std::size_t>(board.RoomCount) + 1, ColorEmpty);
      for (int other = 1; other <= board.RoomCount; ++other) shades[other] = board.Rooms[other].Color;
      shades[room] = color;
      const bool walkAccepts = !CellWalkFindsRing(topology, shades, room);
      TGameTestAccess::ClickCell(*game.Game, row, col, button);
      ASSERT_EQ(board.Rooms[room].Color, walkAccepts ? color : ColorEmpty)
          << "cell (" << int{row} << ", " << int{col} << "), button " << int{button};
    }
  }
}

}  // namespace
