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
  TProblemText<TBoard> problem{*board};
  if (ParseProblemText(SampleProblem(), false, problem)) return TPuzzle{};
  return ReadPuzzle(*board);
}
