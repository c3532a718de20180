// The engine against the game itself on thousands of random small boards: every
// painting of every board is played through the game's clicks and verdict, held to
// the test's own cell walk (tests/support/CellWalk), and the engine must find the same solutions (none, one, or two of several); and its
// deductions from part paintings against every solution that extends them.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <set>

#include "CellWalk.h"
#include "GameBoards.h"
#include "engine/BoardAdapter.h"
#include "engine/Budget.h"
#include "engine/Engine.h"
#include "rules/PaintingVerdict.h"
#include "presentation/HintTexts.h"

namespace {

constexpr int MaxFreeRooms = 12;

// Walls at random, one Ｓ and one Ｇ in different cells, and now and then a ○ or △.
void DrawRandomBoard(std::mt19937& random, TBoard& board) {
  std::uniform_int_distribution<int> rowsOf(1, 5);
  std::uniform_int_distribution<int> colsOf(2, 6);
  std::uniform_real_distribution<double> chance(0.0, 1.0);
  board.RowCount = static_cast<uint8_t>(rowsOf(random));
  board.ColCount = static_cast<uint8_t>(colsOf(random));
  board.ClearBoard();
  const double wallChance = 0.45 + 0.4 * chance(random);
  for (int i = 1; i < 2 * board.RowCount; ++i) {
    for (int j = 1; j < 2 * board.ColCount; ++j) {
      if ((i + j) % 2 == 1 && chance(random) < wallChance) board.Lattice(i, j).Kind = KindThick;
    }
  }
  const int cells = board.RowCount * board.ColCount;
  std::uniform_int_distribution<int> cellOf(0, cells - 1);
  const int start = cellOf(random);
  int goal = cellOf(random);
  while (goal == start) goal = cellOf(random);
  const double symbolChance = 0.25 * chance(random);
  for (int cell = 0; cell < cells; ++cell) {
    TMark mark = MarkNone;
    if (cell == start) {
      mark = MarkStart;
    } else if (cell == goal) {
      mark = MarkGoal;
    } else if (chance(random) < symbolChance) {
      mark = chance(random) < 0.5 ? MarkCircle : MarkTriangle;
    }
    board.Cell(cell / board.ColCount + 1, cell % board.ColCount + 1).Mark = mark;
  }
}

// The game's verdict on one full painting: each free room clicked in turn (left for
// road, right for bush), refused if a click closes a ring, then judged; only a
// solution ends the game (mode back to idle).
bool GameAccepts(TTestGame& game, const std::vector<uint8_t>& shades) {
  TGame& g = *game.Game;
  TBoard& board = game.BoardToSetUp();
  TGameTestAccess::ResetRooms(g);
  board.Mode = ModeSolving;
  TGameTestAccess::Moves(g).Count = 0;
  game.View.Calls.clear();
  game.View.Messages.clear();
  for (int n = 1; n <= board.RoomCount; ++n) {
    const TRoomRec& room = board.Rooms[n];
    if (!room.Free) continue;
    TGameTestAccess::ClickCell(g, room.FirstRow, room.FirstCol, shades[n] == ColorRoad ? 0 : 1);
    if (room.Color == ColorEmpty) return false;
  }
  TGameTestAccess::CheckSolved(g);
  return board.Mode == ModeIdle;
}

// The rooms without a symbol, of a problem with few enough of them to paint every
// way; none for a board that is not a problem or has more.
std::optional<std::vector<int>> FreeRoomsToPaintEveryWay(const TProblemTopology& puzzle) {
  if (FindDefect(puzzle) != TBoardDefect::None) return std::nullopt;
  std::vector<int> freeRooms;
  for (int room = 1; room <= puzzle.RoomCount(); ++room) {
    if (!puzzle.RoomHasSymbol[room]) freeRooms.push_back(room);
  }
  if (static_cast<int>(freeRooms.size()) > MaxFreeRooms) return std::nullopt;
  return freeRooms;
}

struct TBoardTally {
  int Boards = 0;
  int Disagreements = 0;
  int Counts[3] = {0, 0, 0};
};

}  // namespace

TEST(ExhaustiveTest, EngineFindsExactlyTheGamesSolutionsOnRandomSmallBoards) {
  std::mt19937 random(20261217);
  TTestGame game;
  TGameTestAccess::Times(*game.Game).BestSeconds = 0;  // a solution is never a new best: nothing is written
  auto scratch = std::make_unique<TBoard>();
  TBoardTally tally;
  while (tally.Boards < 3000) {
    DrawRandomBoard(random, *scratch);
    game.BoardToSetUp().RowCount = scratch->RowCount;
    game.BoardToSetUp().ColCount = scratch->ColCount;
    game.BoardToSetUp().Lattice = scratch->Lattice;
    const TProblemTopology puzzle = ReadPuzzle(*scratch);
    const std::optional<std::vector<int>> small = FreeRoomsToPaintEveryWay(puzzle);
    if (!small) continue;
    const std::vector<int>& freeRooms = *small;
    game.Game->StartGame();
    ++tally.Boards;

    std::set<std::vector<uint8_t>> solutions;
    std::vector<uint8_t> shades(static_cast<std::size_t>(puzzle.RoomCount()) + 1, ColorRoad);
    shades[0] = ColorEmpty;
    for (uint32_t bits = 0; bits < (1u << freeRooms.size()); ++bits) {
      for (std::size_t k = 0; k < freeRooms.size(); ++k) {
        shades[freeRooms[k]] = (bits >> k) & 1 ? ColorBush : ColorRoad;
      }
      const bool accepted = GameAccepts(game, shades);
      if (accepted) solutions.insert(shades);
      if (CellWalkAccepts(puzzle, shades) != accepted || IsSolution(puzzle, shades) != accepted) {
        ++tally.Disagreements;
        ADD_FAILURE() << "the cell walk, the rules and the game judge a painting differently on board "
                      << tally.Boards;
      }
    }

    const TCheckResult result = CheckPuzzle(puzzle, TEngineControl{});
    const int expected = static_cast<int>(std::min<std::size_t>(solutions.size(), 2));
    ++tally.Counts[expected];
    const TSolutionCount expectedCount =
        expected == 0 ? TSolutionCount::None : expected == 1 ? TSolutionCount::One : TSolutionCount::Several;
    bool agrees = result.Count == expectedCount;
    if (agrees && expected >= 1) agrees = solutions.count(result.Solution) == 1;
    if (agrees && expected == 2) {
      agrees = solutions.count(result.OtherSolution) == 1 && result.OtherSolution != result.Solution;
    }
    if (!agrees) {
      ++tally.Disagreements;
      ADD_FAILURE() << "engine and game disagree on board " << tally.Boards << ": game "
                    << solutions.size() << " solutions, engine answer " << static_cast<int>(result.Count);
    }
    if (tally.Disagreements > 10) break;
  }
  EXPECT_EQ(tally.Disagreements, 0);
  // The random boards must exercise every answer, or the comparison proves little.
  EXPECT_GT(tally.Counts[0], 100);
  EXPECT_GT(tally.Counts[1], 100);
  EXPECT_GT(tally.Counts[2], 100);
}

// Every rule may conclude only what every solution has: from paintings that solutions
// extend (part of a solution, or rooms at random), the deductions of level 3 and the
// trials paint no room against a solution that extends the painting, and find no
// contradiction while one does. Boards of several ○, △ and road groups that hold Ｓ
// or Ｇ come up among the random ones.
TEST(ExhaustiveTest, DeductionsFromAPartPaintingKeepEverySolutionThatExtendsIt) {
  std::mt19937 random(20261218);
  auto scratch = std::make_unique<TBoard>();
  int boards = 0;
  int paintings = 0;
  int deducing = 0;
  while (boards < 1500) {
    DrawRandomBoard(random, *scratch);
    const TProblemTopology puzzle = ReadPuzzle(*scratch);
    const std::optional<std::vector<int>> small = FreeRoomsToPaintEveryWay(puzzle);
    if (!small) continue;
    const std::vector<int>& freeRooms = *small;
    ++boards;
    std::vector<std::vector<uint8_t>> solutions;
    std::vector<uint8_t> shades(static_cast<std::size_t>(puzzle.RoomCount()) + 1, ColorRoad);
    shades[0] = ColorEmpty;
    for (uint32_t bits = 0; bits < (1u << freeRooms.size()); ++bits) {
      for (std::size_t k = 0; k < freeRooms.size(); ++k) shades[freeRooms[k]] = (bits >> k) & 1 ? ColorBush : ColorRoad;
      if (CellWalkAccepts(puzzle, shades)) solutions.push_back(shades);
    }
    if (solutions.empty()) continue;
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    for (int attempt = 0; attempt < 6; ++attempt) {
      const std::vector<uint8_t>& model = solutions[random() % solutions.size()];
      const bool fromSolution = attempt % 2 == 0;
      const double keep = chance(random) * 0.6;
      std::vector<uint8_t> painting(shades.size(), ColorEmpty);
      for (const int room : freeRooms) {
        if (chance(random) >= keep) continue;
        const uint8_t anyShade = chance(random) < 0.5 ? ColorRoad : ColorBush;
        painting[room] = fromSolution ? model[room] : anyShade;
      }
      std::vector<const std::vector<uint8_t>*> extending;
      for (const auto& solution : solutions) {
        bool extends = true;
        for (const int room : freeRooms) extends = extends && (painting[room] == ColorEmpty || painting[room] == solution[room]);
        if (extends) extending.push_back(&solution);
      }
      if (extending.empty()) continue;
      ++paintings;
      TEngineControl control;
      TBudgetWatch watch(control);
      TSolver solver(puzzle);
      const int placed = solver.Place(painting) ? solver.TrailSize() : -1;
      ASSERT_GE(placed, 0) << "board " << boards;
      const bool holds = solver.Propagate() && solver.Probe(watch, true);
      ASSERT_TRUE(holds) << "board " << boards << ": " << DescribeContradiction(puzzle, solver.LastContradiction());
      deducing += solver.TrailSize() > placed;
      for (int k = placed; k < solver.TrailSize(); ++k) {
        const TDeduction& step = solver.TrailEntry(k);
        for (const auto* solution : extending) {
          ASSERT_EQ((*solution)[step.Room], step.Shade) << "board " << boards << ": " << DescribeStep(puzzle, step);
        }
      }
    }
  }
  EXPECT_GT(paintings, 2000);
  EXPECT_GT(deducing, 1000);
}
