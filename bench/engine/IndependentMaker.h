#pragma once
// A second problem maker, for the engine's benchmarks and tests only, that shares no
// layout with the engine's generator: the road is a tree of cells grown leaf by leaf
// from a random cell, rooms are grown at random to 1 ... 8 cells of one colour, Ｓ and
// Ｇ lie at the ends of the longest road path, every road room starts with a symbol
// (○ on the path, △ off it), and symbols are then dropped in random order while the
// problem keeps one solution and its level stays at most the one asked for. With no
// level bound the symbols left are a minimal set (none can go), and boards of mostly
// large rooms make those the hardest to decide.

#include <cstdint>
#include <optional>

#include "board/ProblemTopology.h"

struct TIndependentRequest {
  int Rows = 17;
  int Cols = 17;
  int MaxLevel = 5;     // a dropped symbol may not raise the level past this
  int KeptSymbols = -1; // >= 0: only that many ○ and △ stay, solutions or not
  uint64_t Seed = 1;
  bool LargeRooms = false; // room sizes drawn as the larger of two draws
};

struct TIndependentProblem {
  std::optional<TProblemTopology> Puzzle;  // nothing when the grown road leaves a ring of bush
  int UndecidedDrops = 0;         // boards without a symbol the engine could not decide in time
};

TIndependentProblem MakeIndependentPuzzle(const TIndependentRequest& request);
