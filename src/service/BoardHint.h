#pragma once
// ヒント on a board in play: the next deduction from the player's painting, and what
// taking it does to the game it was asked in.

#include "board/Board.h"
#include "board/ProblemTopology.h"
#include "engine/Engine.h"

struct TBoardHint {
  TProblemTopology Puzzle;  // the board's problem; the hint's rooms are its rooms
  THint Hint;
  // The hint tells the player about the painting, which keeps the game's solution
  // from being a best time: "nothing is forced" does, a refused board or a finished
  // one tells nothing.
  bool CostsBestTime = false;
};

TBoardHint HintOnBoard(const TBoard& board, const TEngineControl& control);

bool HintTellsAboutPainting(const THint& hint);
