#pragma once
// The verdict on a painting of every room: the road is one piece holding Ｓ, no
// colour closes a ring, and the road's one path from Ｓ to Ｇ passes every ○ and no
// △. The game judges the player's board with it, the engine every painting it
// calls a solution.

#include <cstdint>
#include <span>
#include <vector>

#include "board/ProblemTopology.h"
#include "rules/RingRule.h"
#include "rules/RoomPainting.h"

// In the order they are looked for: the first that holds is the verdict.
enum class TPaintingVerdict : uint8_t {
  Solved,
  Unfinished,     // a room is empty
  SymbolOffRoad,  // a room with a symbol is bush
  NoStart,        // no Ｓ, or not on the road
  StartRing,      // the road joined to Ｓ closes a ring
  Disconnected,   // some road is not joined to Ｓ
  BushRing,       // the bush closes a ring
  WrongPath,      // the path from Ｓ reaches no Ｇ, misses a ○ or passes a △
};

class TPaintingJudge {
 public:
  // startCell is the Ｓ the path starts from, -1 for none.
  TPaintingVerdict Judge(const TProblemTopology& topology, std::span<const uint8_t> painting, int startCell);
  // After a verdict of WrongPath or Solved: the road path from Ｓ to the first Ｇ it
  // reaches, from Ｓ on; empty when it reaches none.
  const std::vector<int32_t>& Path() const { return PathCells; }

 private:
  // Depth first from Ｓ over the road, never straight back, which the ring-free road
  // of Ｓ allows; true when it reaches a Ｇ.
  bool FindPath(const TProblemTopology& topology, std::span<const uint8_t> painting, int startCell);

  TColourGroups Groups;
  std::vector<int32_t> PathCells;
  std::vector<uint8_t> PathDirections;  // per path cell, the next direction to try
};

// True when the painting is a solution of the problem, which has no defect.
bool IsSolution(const TProblemTopology& puzzle, const TRoomPainting& painting);
