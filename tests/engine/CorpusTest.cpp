// The committed benchmark sets keep what their names claim: every problem of the
// corpus (from the engine's generator) and of the independent set (from another
// layout model) has one solution at its level, the lowest whose rules solve it; the
// independent boards with Ｓ, Ｇ and a few symbols only have several; the small
// problems of the corpus come out of the generator again byte for byte from their
// size, level and seed; and each problem of the oracle-filtered set has one solution
// by the SAT oracle and no other answer from the engine.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "EngineBoards.h"
#include "SatOracle.h"
#include "cli/ProblemFile.h"
#include "engine/BoardAdapter.h"
#include "engine/Deduce.h"
#include "engine/Engine.h"
#include "engine/Generator.h"
#include "rules/PaintingVerdict.h"
#include "files/SafeFile.h"

namespace {

constexpr int64_t OpenBoardNodes = 100000;
// What the engine may spend on each board of the oracle-filtered set here.
constexpr int64_t HardBoardNodes = 10000;

// The level is the first whose deductions paint every room.
void ExpectLowestSolvingLevel(const TProblemTopology& puzzle, int level) {
  TEngineControl control;
  TBudgetWatch watch(control);
  if (level <= TrialLevel) {
    EXPECT_TRUE(DeducibleAt(puzzle, level, watch));
  }
  if (level > MinLevel) {
    EXPECT_FALSE(DeducibleAt(puzzle, level - 1, watch));
  }
}

// Without any one of its ○ and △ the board has more than one solution.
void ExpectEverySymbolNeeded(const TProblemTopology& puzzle) {
  for (std::size_t cell = 0; cell < puzzle.CellSymbol.size(); ++cell) {
    if (puzzle.CellSymbol[cell] != MarkCircle && puzzle.CellSymbol[cell] != MarkTriangle) continue;
    std::vector<TMark> symbols = puzzle.CellSymbol;
    symbols[cell] = MarkNone;
    const TProblemTopology without = BuildTopology(puzzle.Rows, puzzle.Cols, puzzle.CellRoom, std::move(symbols));
    EXPECT_EQ(CheckPuzzle(without, TEngineControl{}).Count, TSolutionCount::Several) << "symbol at cell " << cell;
  }
}

}  // namespace

TEST(CorpusTest, GeneratedProblemsHaveOneSolutionAtTheirLevel) {
  const std::regex name(R"(perolanth-(\d+)x(\d+)-L(\d)-s(\d+)\.txt)");
  int problems = 0;
  for (const auto& entry : std::filesystem::directory_iterator(PEROLANTH_ENGINE_CORPUS)) {
    const std::string file = entry.path().filename().string();
    std::smatch parts;
    if (!std::regex_match(file, parts, name)) continue;
    SCOPED_TRACE(file);
    ++problems;
    const int rows = std::stoi(parts[1]);
    const int cols = std::stoi(parts[2]);
    const int level = std::stoi(parts[3]);
    std::unique_ptr<TBoard> board = ReadProblemFile(entry.path());
    const TProblemTopology puzzle = ReadPuzzle(*board);
    const TCheckResult result = CheckPuzzle(puzzle, TEngineControl{});
    ASSERT_EQ(result.Count, TSolutionCount::One);
    EXPECT_EQ(result.Level, level);
    ExpectLowestSolvingLevel(puzzle, level);
    if (rows * cols <= 17 * 17) {
      const TGenerated again =
          GeneratePuzzle(TGenerateRequest{rows, cols, level, std::stoull(parts[4])}, TEngineControl{});
      EXPECT_EQ(FormatPuzzleText(again.Puzzle), ReadWholeFile(entry.path()));
    }
  }
  EXPECT_GE(problems, 40);
}

TEST(CorpusTest, IndependentProblemsHaveTheAnswerTheirNamesClaim) {
  const std::regex name(R"(independent-\d+x\d+-(SG\d|(min-)?L(\d))-s\d+\.txt)");
  int problems = 0;
  int openBoards = 0;
  for (const auto& entry : std::filesystem::directory_iterator(PEROLANTH_INDEPENDENT_PROBLEMS)) {
    const std::string file = entry.path().filename().string();
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(file, parts, name)) << file;
    SCOPED_TRACE(file);
    const TProblemTopology puzzle = ReadPuzzleFile(entry.path());
    // The open boards are the engine's hardest: each is decided within a fixed number
    // of trials and nodes, and never called unique or unsolvable. On the minimal boards
    // (no symbol can go) each symbol is needed.
    const bool unique = parts[3].matched;
    TEngineControl control;
    if (!unique) control.Budget.MaxNodes = OpenBoardNodes;
    const TCheckResult result = CheckPuzzle(puzzle, control);
    if (unique) {
      ++problems;
      ASSERT_EQ(result.Count, TSolutionCount::One);
      EXPECT_TRUE(IsSolution(puzzle, result.Solution));
      EXPECT_EQ(result.Level, std::stoi(parts[3]));
      ExpectLowestSolvingLevel(puzzle, result.Level);
    }
    if (parts[2].matched) ExpectEverySymbolNeeded(puzzle);
    if (!unique) {
      ++openBoards;
      ASSERT_EQ(result.Count, TSolutionCount::Several);
      EXPECT_TRUE(IsSolution(puzzle, result.Solution));
      EXPECT_TRUE(IsSolution(puzzle, result.OtherSolution));
      EXPECT_FALSE(result.DifferingRooms.empty());
    }
  }
  EXPECT_GE(problems, 30);
  EXPECT_GE(openBoards, 6);
}

TEST(CorpusTest, OracleFilteredProblemsHaveOneSolutionByBothJudges) {
  const std::regex name(R"(oracle-(\d+x\d+)-s\d+\.txt)");
  std::set<std::string> sizes;
  for (const auto& entry : std::filesystem::directory_iterator(PEROLANTH_ORACLE_PROBLEMS)) {
    const std::string file = entry.path().filename().string();
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(file, parts, name)) << file;
    SCOPED_TRACE(file);
    sizes.insert(parts[1]);
    const TProblemTopology puzzle = ReadPuzzleFile(entry.path());
    const TOracleCount oracle = CountSolutions(puzzle);
    ASSERT_EQ(oracle.Solutions, 1);
    // These are the boards the engine finds hardest, some past any budget it has
    // today; whatever it decides must be the oracle's one solution.
    TEngineControl control;
    control.Budget.MaxNodes = HardBoardNodes;
    const TCheckResult result = CheckPuzzle(puzzle, control);
    if (result.Count == TSolutionCount::Undetermined) continue;
    ASSERT_EQ(result.Count, TSolutionCount::One);
    EXPECT_EQ(result.Solution, oracle.Found[0].Shades);
  }
  EXPECT_EQ(sizes, (std::set<std::string>{"17x17", "31x45", "50x64"}));
}
