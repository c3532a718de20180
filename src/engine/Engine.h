#pragma once
// The solving engine's public calls: check a problem (how many solutions, its level,
// the rooms two solutions differ in), give a hint on a player's painting, and explain
// a problem step by step. Each call is synchronous and meant for a worker thread: it
// takes a budget and a stop token, reports progress through a callback on the calling
// thread, and answers "undetermined" with what it had deduced when the budget runs
// out or a stop is requested. Rooms are numbered as the board numbers them
// (TProblemTopology); paintings hold one TRoomColor per room, slot 0 unused.
//
// Boards that are not problems (FindDefect) are answered with Refused and the
// defect, never with a count:
//   - no Ｓ: the game cannot judge the path and never congratulates;
//   - no Ｇ: the game's path check fails on every full board, so no painting is a solution;
//   - several Ｓ or several Ｇ: the game judges from the last Ｓ it numbered and the first
//     Ｇ its search meets, an accident of search order rather than a rule;
//   - a room over 255 cells: the game refuses to start the game at all;
//   - symbol rooms that already close a ring: the game refuses every road joined to that
//     ring and never congratulates.
// A room whose own cells close a ring can take neither colour; the problem then has no
// solution (count None), as in the game, which refuses both paints of it.

#include <chrono>
#include <cstdint>
#include <functional>
#include <stop_token>
#include <vector>

#include "board/ProblemTopology.h"
#include "rules/BoardDefect.h"
#include "engine/Solver.h"

// A limit on a call's work; zero means no limit of that kind.
struct TBudget {
  int64_t MaxNodes = 0;
  std::chrono::milliseconds MaxTime{0};
};

// What generation is busy with in an attempt: drawing the rooms and placing symbols,
// taking away the symbols the problem can do without, or making sure of its level.
enum class TGenerationPhase : uint8_t { None, Layout, Reduction, Grading };

struct TProgress {
  int64_t Nodes = 0;  // trials and search nodes so far
  int Done = 0;       // finished items of a batch (generation), of Total
  int Total = 0;
  TGenerationPhase Phase = TGenerationPhase::None;
  int PhaseDone = 0;  // with Reduction: symbols tried, of PhaseTotal
  int PhaseTotal = 0;
};

struct TEngineControl {
  TBudget Budget;
  std::stop_token Stop;
  std::function<void(const TProgress&)> Progress;  // may be empty
};

enum class TSolutionCount : uint8_t { None, One, Several, Undetermined, Refused };

struct TCheckResult {
  TSolutionCount Count = TSolutionCount::Undetermined;
  TBoardDefect Defect = TBoardDefect::None;  // with Refused
  int Level = 0;                             // 1 ... 5 with One, else 0
  int64_t Nodes = 0;                         // trials and search nodes
  std::vector<uint8_t> Solution;             // One: the painting; Several: one of two
  std::vector<uint8_t> OtherSolution;        // Several: another
  std::vector<int32_t> DifferingRooms;       // Several: where the two differ
  TContradiction Contradiction;              // None: where the deductions broke down
  std::vector<uint8_t> Deduced;              // Undetermined: what the deductions fixed
};

// Counts the solutions up to two, and with exactly one grades the problem.
TCheckResult CheckPuzzle(const TProblemTopology& puzzle, const TEngineControl& control);

// The deduction steps from the symbols to the end (or as far as deductions reach
// without search), each with its rule and the rooms it rests on, and the level.
struct TExplanation {
  std::vector<TDeduction> Steps;
  int Level = 0;          // the strongest rule used; 5 when deductions stop short
  bool Complete = false;  // every room deduced
  bool Contradicted = false;
  TContradiction Contradiction;
};
TExplanation ExplainPuzzle(const TProblemTopology& puzzle, const TEngineControl& control);

enum class THintKind : uint8_t {
  Step,          // Step holds the next deduction
  Contradicts,   // the painting already breaks the rules at Rooms
  NoStep,        // deductions up to trials find nothing more (search would be needed)
  Complete,      // every room is painted and the painting is a solution
  Refused,       // the board is not a problem (Defect)
  Undetermined,  // out of budget or stopped
};

struct THint {
  THintKind Kind = THintKind::NoStep;
  TDeduction Step;
  std::array<int32_t, 2> Rooms{-1, -1};  // with Contradicts
  // With a Step of the ring rule: the other shade would make a 2×2 block of one colour,
  // the smallest ring, which the player knows by that name.
  bool Block = false;
  TBoardDefect Defect = TBoardDefect::None;
};

// The next deduction from the player's painting (one shade per room, unknown for
// empty). Symbol rooms count as road whatever the painting says.
THint FindHint(const TProblemTopology& puzzle, const std::vector<uint8_t>& painting, const TEngineControl& control);
