#pragma once
// A second judge of problems, for tests and benchmark tools only: the rules of play
// written as clauses for the SAT solver CaDiCaL, apart from the game's and the
// engine's rule code, so that either can be held to it. It reads the problem's rooms
// (one per cell) and symbols and nothing else.
//
// Variables: one per room (true: road), one per cell (on the road's path from Ｓ to
// Ｇ), one per pair of side-by-side cells (a step of that path) and two more per pair
// (which of the two road cells points to the other), and later a rank in bits per
// cell. Clauses given at once:
//   - a room with a symbol is road;
//   - no 2×2 block of cells is one colour, and two rooms that share two or more cell
//     sides differ (each room being joined, two shared sides close a ring);
//   - the path: a path cell is road, a step joins two path cells, Ｓ and Ｇ are on the
//     path with one step each, every other path cell has two; every ○ is on it, no △;
//   - road joined: each road cell but Ｓ points to exactly one road neighbour, and of
//     two side-by-side road cells exactly one points to the other (a piece of road
//     without Ｓ has one side too few for its pointers unless it holds a ring, and
//     the piece with Ｓ holds none); once a board has needed many ring cuts, each
//     pointer also leads to a lower rank, which leaves no ring anywhere;
//   - some road on the board's edge (else the bush on the edge is a ring).
// Each model is still checked for a ring of either colour, and one found is cut (not
// every room on a shortest such ring keeps that colour) before the model is taken: a
// model without a ring has a road tree, joined to Ｓ, and a bush forest; the road's one
// path from Ｓ to Ｇ is the path of the clauses, so every ○ lies on the game's path and
// no △ does.
//
// The oracle keeps a reference to the puzzle, which must outlive it.

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "board/ProblemTopology.h"

namespace CaDiCaL {
class Solver;
}

struct TOracleSolution {
  std::vector<uint8_t> Shades;  // one per room, ColorRoad or ColorBush, slot 0 empty
  std::vector<int32_t> Path;    // the road's cells from Ｓ to Ｇ
};

class TSatOracle {
 public:
  // The puzzle must have exactly one Ｓ and one Ｇ: otherwise the game's verdict rests
  // on the order of its searches, and the constructor throws std::invalid_argument.
  explicit TSatOracle(const TProblemTopology& puzzle);
  ~TSatOracle();
  TSatOracle(const TSatOracle&) = delete;
  TSatOracle& operator=(const TSatOracle&) = delete;

  // The cells of the symbol rooms, all road before the first move, already close a
  // ring: the game then refuses the road joined to it but may still congratulate,
  // so such a board is not judged here.
  bool SymbolRoomsCloseRing() const { return SymbolRing; }

  // A solution other than every painting excluded so far, of the puzzle without the
  // ○ and △ in the cells left out; nothing when there is none.
  std::optional<TOracleSolution> FindSolution(const std::vector<int32_t>& leftOutSymbols = {});
  // From now on that painting (one shade per room) is no answer of FindSolution.
  void Exclude(const std::vector<uint8_t>& shades);
  // Whether the painting, one shade per room, solves the whole puzzle.
  bool Accepts(const std::vector<uint8_t>& shades);

 private:
  int RoomVariable(int room) const { return room; }
  int PathVariable(int cell) const { return RoomCount + 1 + cell; }
  void AddColourClauses();
  void AddPathClauses(int goalCell);
  void AddJoiningClauses();
  void AddSymbolClauses();
  void AddRankClauses();
  // When the condition holds, the number in the bits of lower (highest first) is
  // below the one in higher.
  void RequireLower(int condition, const std::vector<int>& lower, const std::vector<int>& higher);
  // Solves under the assumptions, adding cuts until a model keeps every rule.
  std::optional<TOracleSolution> SolveWithCuts(const std::vector<int>& assumptions);
  std::vector<uint8_t> CellShadesOfModel(std::vector<uint8_t>& roomShades);
  int AddRingCuts(const std::vector<uint8_t>& cellShade, uint8_t colour);
  std::vector<int32_t> ShortestRingThrough(const std::vector<uint8_t>& cellShade, int from, int to);
  void AddClause(const std::vector<int>& literals);
  template <typename F>
  void ForNeighbours(int cell, F f) const;
  bool FindSymbolRing() const;

  const TProblemTopology& Puzzle;
  int RoomCount = 0;
  int NextVariable = 0;
  int Cells = 0;
  int StartCell = -1;
  bool SymbolRing = false;
  std::vector<int32_t> SymbolCells;     // the ○ and △, each with its selector
  std::vector<int> SelectorOfCell;      // per cell, 0 for none
  // Per cell, each side-by-side cell with the variable of the step to it.
  std::vector<std::vector<std::pair<int32_t, int>>> StepsOfCell;
  // Per cell, in the order of StepsOfCell, the variable of its pointer to that cell.
  std::vector<std::vector<int>> Pointers;
  static constexpr int RoundsBeforeRanks = 50;
  bool Ranked = false;
  std::unique_ptr<CaDiCaL::Solver> Solver;
  std::vector<int32_t> Seen;            // per cell: the walk that last reached it
  std::vector<int32_t> Parent;
  int32_t Walk = 0;
};

struct TOracleCount {
  int Solutions = 0;  // 0, 1, or 2 for two or more
  std::vector<TOracleSolution> Found;  // the solutions, at most two
};

// The solutions counted to two. The puzzle must have one Ｓ and one Ｇ and symbol
// rooms that close no ring.
TOracleCount CountSolutions(const TProblemTopology& puzzle);
