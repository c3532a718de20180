#pragma once
// The built-in sample problem as the engine reads it.

#include <memory>

#include "board/Board.h"
#include "board/ProblemTopology.h"
#include "engine/BoardAdapter.h"
#include "files/ProblemText.h"
#include "files/SampleProblem.h"

inline TProblemTopology SamplePuzzle() {
  auto board = std::make_unique<TBoard>();
  TProblemText<TBoard> problem{*board};
  if (ParseProblemText(SampleProblem(), false, problem)) return TProblemTopology{};
  return ReadPuzzle(*board);
}
