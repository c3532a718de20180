// What the command-line programs write: the solution as a saved game that the
// application replays and congratulates on, and files never replaced unasked.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "EngineBoards.h"
#include "GameBoards.h"
#include "TempFolder.h"
#include "cli/GenerateStats.h"
#include "cli/PaintingGrid.h"
#include "cli/ProblemFile.h"
#include "cli/SavedGame.h"
#include "service/SolutionPicture.h"
#include "cli/TerminalText.h"
#include "engine/BoardAdapter.h"
#include "engine/Engine.h"
#include "files/ProblemText.h"
#include "files/SafeFile.h"
#include "files/SampleProblem.h"

namespace {
// The last message the test expects the game view to show after opening a fully solved saved game.
constexpr const char* Congratulation = "　　お　め　で　と　う　　";
}  // namespace

using CommandLineTest = TTempFolder;

// The whole round trip: the sample is written as text, read back by the command-line reader,
// solved, and saved as a game. The application's test game then opens it and must congratulate
// with every room painted.
TEST_F(CommandLineTest, SolutionGameIsCongratulatedWhenTheApplicationOpensIt) {
  const std::filesystem::path problem = Dir / "sample.txt";
  WriteFileSafely(problem, SampleProblem().ToText());
  std::unique_ptr<TBoard> board = ReadProblemFile(problem);
  const TProblemTopology puzzle = ReadPuzzle(*board);
  const TCheckResult result = CheckPuzzle(puzzle, TEngineControl{});
  ASSERT_EQ(result.Count, TSolutionCount::One);

  TTestGame game;
  const std::filesystem::path solution = Dir / "sample_.txt";
  WriteFileSafely(solution, FormatSolutionGame(*board, result.Solution));
  game.Game->OpenProblem(solution, true);
  ASSERT_FALSE(game.View.Messages.empty());
  EXPECT_EQ(game.View.Messages.back(), Congratulation);
  EXPECT_EQ(game.Game->Board().EmptyRooms, 0);
}

TEST_F(CommandLineTest, RefusedProblemFileNamesLineAndReason) {
  const std::filesystem::path problem = Dir / "broken.txt";
  WriteFileSafely(problem, "   3   3\r\n+-+-+-+\r\n");
  try {
    ReadProblemFile(problem);
    FAIL() << "a short drawing was read";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()),
              problem.string() + " の 3 行目：盤の図の行が足りません：サイズの行の後に 7 行必要です");
  }
}

// The third argument allows replacing: without it a second write throws and the first content
// stays.
TEST_F(CommandLineTest, ExistingFileIsReplacedOnlyWithForce) {
  const std::filesystem::path file = Dir / "out.txt";
  WriteNewFile(file, "first", false);
  EXPECT_THROW(WriteNewFile(file, "second", false), std::runtime_error);
  EXPECT_EQ(ReadWholeFile(file), "first");
  WriteNewFile(file, "third", true);
  EXPECT_EQ(ReadWholeFile(file), "third");
}

TEST(TerminalTextTest, ControlCharactersAreWrittenOut) {
  const std::pair<std::string, std::string> cases[] = {
      {"red\x1b[31m.txt", "red\\x1b[31m.txt"},
      {"bell\a.txt", "bell\\x07.txt"},
      {"cr\r\nlf\t\x7f", "cr\\x0d\\x0alf\\x09\\x7f"},
      {"csi\xc2\x9b" "31m", "csi\\u009b31m"},  // C1 control in UTF-8
      {"問題\xc2\xa0é.txt", "問題\xc2\xa0é.txt"},  // no-break space and letters stay
      {"\xc2", "\xc2"},                                // a lead byte at the end
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(TerminalText(text), shown) << text;
}

TEST(PaintingGridTest, RoadAndBushByCell) {
  // The painting is indexed by room number, with slot 0 unused. Rooms S, a and G of the top row
  // are road and room b below is bush, giving one letter per cell, row by row.
  const TProblemTopology puzzle = DrawPuzzle({"SaG", "bbb"}, {"S.G", "..."});
  EXPECT_EQ(FormatPaintingGrid(puzzle, {ColorEmpty, ColorRoad, ColorRoad, ColorRoad, ColorBush}), "RRR\nBBB\n");
}

TEST_F(CommandLineTest, HintReadsThePaintingOfTheSavedGame) {
  const std::filesystem::path problem = Dir / "sample.txt";
  WriteFileSafely(problem, SampleProblem().ToText());
  std::unique_ptr<TBoard> board = ReadProblemFile(problem);
  const TProblemTopology puzzle = ReadPuzzle(*board);
  const std::vector<uint8_t> solution = CheckPuzzle(puzzle, TEngineControl{}).Solution;
  const std::vector<uint8_t> empty(solution.size(), ColorEmpty);
  const THint first = FindHint(puzzle, empty, TEngineControl{});
  ASSERT_EQ(first.Kind, THintKind::Step);
  // Empty except for the room the first hint names, painted in the hint's shade.
  std::vector<uint8_t> right = empty;  // the first hint taken
  right[first.Step.Room] = first.Step.Shade;
  // A wrong colour that the game lets stand: one that the ring rule does not forbid.
  std::vector<uint8_t> wrong = empty;
  for (const TDeduction& step : ExplainPuzzle(puzzle, TEngineControl{}).Steps) {
    // Symbol and ring steps are skipped; the first other step, painted in its opposite colour,
    // gives a painting that contradicts the solution.
    if (step.Rule == TRule::Symbol || step.Rule == TRule::Ring) continue;
    wrong[step.Room] = OtherColor(step.Shade);
    break;
  }

  struct TCase {
    const char* Name;
    std::vector<uint8_t> Painting;
    THintKind Kind;
  };
  const std::vector<TCase> cases = {
      {"no move", empty, THintKind::Step},
      {"one right move", right, THintKind::Step},
      // Which the problem alone would answer as unique.
      {"one wrong move", wrong, THintKind::Contradicts},
      {"solved", solution, THintKind::Complete},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::filesystem::path saved = Dir / "saved.txt";
    WriteFileSafely(saved, FormatSolutionGame(*board, c.Painting));
    const TSavedPainting read = ReadSavedPainting(saved);
    // Reading a saved painting must not create RecPerolanth.txt in the folder.
    EXPECT_FALSE(std::filesystem::exists(Dir / "RecPerolanth.txt"));
    ASSERT_EQ(read.Puzzle.CellRoom, puzzle.CellRoom);
    // Rooms run from 1 because slot 0 is unused. Only rooms without a symbol are compared with
    // what was written.
    for (int room = 1; room <= puzzle.RoomCount(); ++room) {
      if (!puzzle.RoomHasSymbol[room]) {
        EXPECT_EQ(read.Painting[room], c.Painting[room]) << room;
      }
    }
    const THint hint = FindHint(read.Puzzle, read.Painting, TEngineControl{});
    EXPECT_EQ(hint.Kind, c.Kind);
    // A step must name a room the player has not painted yet, in the shade the unique solution
    // gives it.
    if (c.Kind == THintKind::Step) {
      EXPECT_EQ(read.Painting[hint.Step.Room], ColorEmpty);
      EXPECT_EQ(hint.Step.Shade, solution[hint.Step.Room]);
    }
  }
}

TEST_F(CommandLineTest, HintOnAMalformedSavedGameNamesTheFileGiven) {
  const std::filesystem::path broken = Dir / "broken.txt";
  WriteFileSafely(broken, "   3   3\r\n+-+-+-+\r\n");
  try {
    ReadSavedPainting(broken);
    FAIL() << "a short drawing was read";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()).rfind(broken.string() + " の 3 行目：", 0), 0u) << error.what();
  }
}

// Options are filled as a parser would leave them. Output goes to a temporary file and is read
// back line by line: a header starting サイズ, the 17x17 sample line, and one line for the 10x10
// level-2 request, which reports 3/3. The sample's 108 rooms of 2.68 cells make about 289 cells,
// the 17x17 board.
TEST(GenerationStatsTest, OneLineForTheSampleAndOneForEachLevelAsked) {
  TGenerateOptions options;
  options.Rows = 10;
  options.Cols = 10;
  options.Level = 2;
  options.Seed = 1;
  options.Count = 3;
  options.Stats = true;
  options.Common.TimeLimitSeconds = 60;
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  PrintGenerationStats(options, out);
  std::rewind(out);
  std::vector<std::string> lines;
  char line[1024];
  while (std::fgets(line, sizeof line, out)) lines.emplace_back(line);
  std::fclose(out);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].rfind("サイズ", 0), 0u);
  // The sample: 108 rooms of 2.68 cells, the largest of 7, five ○ and five △, Ｓ and Ｇ 16 apart.
  EXPECT_EQ(lines[1].rfind("17x17   見本", 0), 0u) << lines[1];
  for (const char* figure : {"108.0", "2.68", " 7 ", "9.3%", "14.8%", "10 / 10", " 16 "})
    EXPECT_NE(lines[1].find(figure), std::string::npos) << figure << " in " << lines[1];
  EXPECT_EQ(lines[2].rfind("10x10   2", 0), 0u) << lines[2];
  EXPECT_NE(lines[2].find("3/3"), std::string::npos) << lines[2];
}
