#pragma once
// The generator's working problem: a planned solution (road or bush per cell), rooms
// cut from it, the symbols, and the path from Ｓ to Ｇ in the planned road.

#include <cstdint>
#include <vector>

#include "board/ProblemTopology.h"
#include "engine/Random.h"

// The largest room a layout cuts.
constexpr int MaxRoomCells = 8;

struct TLayout {
  int Rows = 0;
  int Cols = 0;
  std::vector<uint8_t> Road;       // per cell: road in the planned solution
  std::vector<uint8_t> OnPath;     // per cell: on the planned path from Ｓ to Ｇ
  std::vector<int32_t> CellRoom;   // any numbering; PuzzleOf renumbers
  std::vector<TMark> CellSymbol;
};

// A random ring-free road tree with ring-free bush around it, rooms of one to
// MaxRoomCells cells of one colour (straight runs, bends, L and T shapes), and Ｓ and Ｇ
// on the road, at least FarEnoughApart() rows and columns apart. False when this try
// came out unusable (a ring of bush, or too little road); the caller tries again.
bool DrawLayout(TRandom& random, int rows, int cols, TLayout& layout);

// The puzzle of the layout, rooms numbered in reading order of their first cells as
// the board numbers them.
TProblemTopology PuzzleOf(const TLayout& layout);

// The planned solution, one colour per room of the puzzle, slot 0 unused.
std::vector<uint8_t> PlannedShades(const TLayout& layout, const TProblemTopology& puzzle);
