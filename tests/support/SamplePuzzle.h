#pragma once
// The built-in sample problem as the engine reads it.

#include <memory>

#include "board/Board.h"
#include "engine/BoardAdapter.h"
#include "engine/Puzzle.h"
#include "files/ProblemText.h"
#include "files/SampleProblem.h"

inline TPuzzle SamplePuzzle() {
  auto board = std::make_unique<TBoard>();
  TParsedGame game;
  if (ParseProblemText(SampleProblem(), false, *board, game)) return TPuzzle{};
  return ReadPuzzle(*board);
}
