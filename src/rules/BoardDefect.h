#pragma once
// Why a board is not a problem the engine answers for. The game cannot judge these
// either (it never congratulates, or the answer would depend on its search order).

#include <cstdint>
#include <string>

#include "board/ProblemTopology.h"

enum class TBoardDefect : uint8_t {
  None,
  NoStart,        // no Ｓ
  NoGoal,         // no Ｇ
  SeveralStarts,  // more than one Ｓ
  SeveralGoals,   // more than one Ｇ
  RoomTooLarge,   // a room of more than 255 cells
  SymbolRing,     // the rooms with symbols, all road, already close a ring
};

TBoardDefect FindDefect(const TProblemTopology& topology);
// A defect of the topology's board as a sentence in Japanese.
std::string DefectText(TBoardDefect defect, const TProblemTopology& topology);
// The board's first defect as a sentence; empty for a problem.
std::string DescribeDefect(const TProblemTopology& topology);
