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
#include <vector>

#include "board/ProblemTopology.h"

enum class TRoomSizes : uint8_t {
  UpToEight,         // 1 ... 8 cells, each as likely
  MostlyLarge,       // the larger of two such draws
  MostlyTwoOrThree,  // 2 or 3 cells eight times in ten, else 1 or 4
};

struct TIndependentRequest {
  int Rows = 17;
  int Cols = 17;
  int MaxLevel = 5;     // a dropped symbol may not raise the level past this
  int KeptSymbols = -1; // >= 0: only that many ○ and △ stay, solutions or not
  uint64_t Seed = 1;
  TRoomSizes RoomSizes = TRoomSizes::UpToEight;
};

struct TIndependentProblem {
  std::optional<TProblemTopology> Puzzle;  // nothing when the grown road leaves a ring of bush
  int UndecidedDrops = 0;         // boards without a symbol the engine could not decide in time
};

TIndependentProblem MakeIndependentPuzzle(const TIndependentRequest& request);

// The layout before any symbol is dropped: the problem with a symbol in every road
// room and the painting it was grown from (one shade per room, slot 0 empty), which
// is then its only solution; nothing when the grown road leaves a ring of bush.
struct TIndependentLayout {
  TProblemTopology Puzzle;
  std::vector<uint8_t> Shades;
};
std::optional<TIndependentLayout> MakeIndependentLayout(const TIndependentRequest& request);
