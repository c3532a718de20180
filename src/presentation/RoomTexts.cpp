/*
 * Names rooms one after another up to a cap, counting those past it.
 */
#include "presentation/RoomTexts.h"

std::string RoomList(const TProblemTopology& puzzle, std::span<const int32_t> rooms, std::size_t shown) {
  std::string text;
  std::size_t named = 0;
  std::size_t left = 0;
  for (const int32_t room : rooms) {
    // Numbers outside 1 to RoomCount are skipped, and they count neither as named nor as left.
    if (room < 1 || room > puzzle.RoomCount()) continue;
    if (named == shown) {
      ++left;
      continue;
    }
    if (named++ > 0) text += "，";
    text += DescribeRoom(puzzle, room);
  }
  if (left > 0) text += " ほか " + std::to_string(left) + " 部屋";
  return text;
}
