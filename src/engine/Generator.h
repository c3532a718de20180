#pragma once
// New problems with exactly one solution, proven by the engine's own deductions or
// search, at exactly the requested level. The same size, level and seed always give
// the same problem (a budget that runs out ends the call without a problem instead).
//
// A made problem looks hand-made (see DrawLayout): rooms of one to eight cells, Ｓ and
// Ｇ far apart, and few ○ and △, spread out: none that could be taken away with the
// problem keeping one solution at its level.

#include <cstdint>
#include <string>
#include <vector>

#include "board/ProblemTopology.h"
#include "engine/Engine.h"

struct TGenerateRequest {
  int Rows = 17;
  int Cols = 17;
  int Level = 3;  // 1 ... 5
  uint64_t Seed = 1;
};

enum class TGenerateOutcome : uint8_t { Made, CouldNot, OutOfBudget };

struct TGenerated {
  TGenerateOutcome Outcome = TGenerateOutcome::CouldNot;
  TProblemTopology Puzzle;
  std::vector<uint8_t> Solution;
  int Attempts = 0;
};

// Progress reports Done = attempts begun before the one in hand, Total = the most
// attempts made, and the attempt's phase (with Reduction, symbols tried of all).
TGenerated GeneratePuzzle(const TGenerateRequest& request, const TEngineControl& control);
