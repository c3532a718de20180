#pragma once
// 検査 of a board: how many solutions its problem has, its level, where two solutions
// differ or where the deductions broke down, with the problem as the engine read it,
// whose room numbers the answer's rooms are.

#include "board/Board.h"
#include "board/ProblemTopology.h"
#include "engine/Engine.h"

struct TBoardCheck {
  TProblemTopology Puzzle;
  TCheckResult Result;
};

// The board is only read; a board in play is checked as its problem.
TBoardCheck CheckBoard(const TBoard& board, const TEngineControl& control);
