#include "service/BoardCheck.h"

#include <memory>

#include "engine/BoardAdapter.h"

TProblemTopology ReadProblemOf(const TBoard& board) {
  // Reading a problem renumbers the rooms of the board it reads, so it reads a copy;
  // once the engine reads a const board, the copy goes.
  auto analysed = std::make_unique<TBoard>(board);
  return ReadPuzzle(*analysed);
}

TBoardCheck CheckBoard(const TBoard& board, const TEngineControl& control) {
  TBoardCheck check{ReadProblemOf(board), {}};
  check.Result = CheckPuzzle(check.Puzzle, control);
  return check;
}
