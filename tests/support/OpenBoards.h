#pragma once
// Open boards: square, every room one cell or two (laid like bricks), with Ｓ and Ｇ
// in opposite corners or near each other in the middle, and now and then a few ○ and
// △. Such boards have a great many solutions; checking one must say so at once.

#include <cstdint>
#include <vector>

#include "board/ProblemTopology.h"

enum class TOpenRooms : uint8_t { Cells, Bricks };
enum class TOpenSymbols : uint8_t { Corners, Middle, CornersCirclesTriangles };

inline TProblemTopology OpenBoard(int size, TOpenRooms rooms, TOpenSymbols symbols) {
  std::vector<int32_t> cellRoom(static_cast<std::size_t>(size * size));
  int32_t room = 0;
  for (int r = 0; r < size; ++r) {
    for (int c = 0; c < size; ++c) {
      // A brick row starts with a half brick every other row.
      const bool newRoom = rooms == TOpenRooms::Cells || c == 0 || (c + r % 2) % 2 == 0;
      cellRoom[r * size + c] = newRoom ? ++room : room;
    }
  }
  std::vector<TMark> marks(cellRoom.size(), MarkNone);
  auto at = [&](int row, int col) -> TMark& { return marks[row * size + col]; };
  if (symbols == TOpenSymbols::Middle) {
    at(size / 2, size / 2 - 3) = MarkStart;
    at(size / 2, size / 2 + 3) = MarkGoal;
  } else {
    at(0, 0) = MarkStart;
    at(size - 1, size - 1) = MarkGoal;
  }
  if (symbols == TOpenSymbols::CornersCirclesTriangles) {
    at(size / 4, size / 2) = MarkCircle;
    at(size / 2, size / 5) = MarkCircle;
    at(3 * size / 4, 2 * size / 3) = MarkCircle;
    at(size / 3, size / 3) = MarkTriangle;
    at(2 * size / 3, size / 2) = MarkTriangle;
    at(size / 6, 5 * size / 6) = MarkTriangle;
  }
  return BuildTopology(size, size, std::move(cellRoom), std::move(marks));
}
