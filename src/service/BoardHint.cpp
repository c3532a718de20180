#include "service/BoardHint.h"

#include "engine/BoardAdapter.h"

bool HintTellsAboutPainting(const THint& hint) {
  switch (hint.Kind) {
    case THintKind::Step:
    case THintKind::NoStep:
    case THintKind::Contradicts: return true;
    case THintKind::Complete:
    case THintKind::Refused:
    case THintKind::Undetermined: return false;
  }
  return false;
}

TBoardHint HintOnBoard(const TBoard& board, const TEngineControl& control) {
  // The problem is read the way the game numbered its rooms when the game started;
  // the painting is read from the board as played.
  TBoardHint answer{ReadPuzzle(board), {}, false};
  answer.Hint = FindHint(answer.Puzzle, ReadPainting(board, answer.Puzzle), control);
  answer.CostsBestTime = HintTellsAboutPainting(answer.Hint);
  return answer;
}
