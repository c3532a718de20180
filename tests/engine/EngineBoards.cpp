#include "EngineBoards.h"

#include "GameBoards.h"
#include "engine/BoardAdapter.h"

TPuzzle DrawPuzzle(const std::vector<std::string>& rooms, const std::vector<std::string>& marks) {
  auto board = std::make_unique<TBoard>();
  DrawRooms(*board, rooms, marks);
  return ReadPuzzle(*board);
}
