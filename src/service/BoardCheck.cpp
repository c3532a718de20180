/*
 * Checks the problem read from the board and keeps it beside the result.
 */
#include "service/BoardCheck.h"

#include "engine/BoardAdapter.h"

TBoardCheck CheckBoard(const TBoard& board, const TEngineControl& control) {
  TBoardCheck check{ReadPuzzle(board), {}};
  check.Result = CheckPuzzle(check.Puzzle, control);
  return check;
}
