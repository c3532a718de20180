// The committed benchmark corpus keeps what its names claim: every generated problem
// has one solution at its level, and the small ones come out of the generator again
// byte for byte from their size, level and seed.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "cli/ProblemFile.h"
#include "engine/BoardAdapter.h"
#include "engine/Engine.h"
#include "engine/Generator.h"
#include "files/SafeFile.h"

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
    const TPuzzle puzzle = ReadPuzzle(*board);
    const TCheckResult result = CheckPuzzle(puzzle, TEngineControl{});
    ASSERT_EQ(result.Count, TSolutionCount::One);
    EXPECT_EQ(result.Level, level);
    if (rows * cols <= 17 * 17) {
      const TGenerated again =
          GeneratePuzzle(TGenerateRequest{rows, cols, level, std::stoull(parts[4])}, TEngineControl{});
      EXPECT_EQ(FormatPuzzleText(again.Puzzle), ReadWholeFile(entry.path()));
    }
  }
  EXPECT_GE(problems, 40);
}
