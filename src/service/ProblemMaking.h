#pragma once
// A new problem of a size and level from a seed, as problem text: 自動作成, 新しいパズル
// and perolanth-generate all make theirs here.

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/Generator.h"

struct TMadeProblem {
  TGenerateOutcome Outcome = TGenerateOutcome::CouldNot;
  TProblemTopology Puzzle;
  std::string Text;  // the problem file's text, when made
  int Attempts = 0;
};

TMadeProblem MakeProblem(const TGenerateRequest& request, const TEngineControl& control);

// The first seed from 1 whose problem of the request's size and level is not in the
// folder yet, so that each new puzzle is one the player has not had.
uint64_t UnusedSeed(const std::filesystem::path& folder, TGenerateRequest request);
