/*
 * Tests the plain-text problem format and its writing to disk. ReadNumber reads one integer from a
 * string_view and eats the character that stops it. ParseProblemText fills a TBoard, and on
 * request a TSavedGame, from TTextLines and returns an error holding a line number and a reason;
 * FormatProblemText writes the same layout back with CR LF line ends. The layout is a size line,
 * then a drawing of 2 * rows + 1 lines of 2 * cols + 1 characters, then optionally a
 * count-and-seconds line with one line per move. WriteProblemTest drives TGame::SaveProblem in a
 * temporary folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "files/NumberReading.h"
#include "files/ProblemText.h"
#include "files/SafeFile.h"
#include "files/SampleProblem.h"
#include "game/Game.h"
#include "base/UserError.h"
#include "GameTestAccess.h"
#include "RecordingView.h"
#include "TestClock.h"

namespace {

// Every line, the last included, ends in CR LF as FormatProblemText writes it, so the two can be
// compared as whole strings.
std::string JoinWithCrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Parses lines that must be accepted.
std::unique_ptr<TBoard> ParseOk(const std::vector<std::string>& lines, bool withGame, std::optional<TSavedGame>& game) {
  auto board = std::make_unique<TBoard>();
  TProblemText<TBoard> problem{*board};
  const auto error = ParseProblemText(TTextLines(lines), withGame, problem);
  // The game is handed out before the check, so a caller sees what the parser stored even when
  // parsing failed.
  game = std::move(problem.Game);
  // The message, and with it the dereference of error, is built only when the assertion fails,
  // that is when error holds a value.
  EXPECT_FALSE(error) << "line " << error->LineNumber << ": " << error->Reason;
  return board;
}

std::unique_ptr<TBoard> ParseOk(const std::vector<std::string>& lines) {
  std::optional<TSavedGame> game;
  return ParseOk(lines, false, game);
}

// A 2 x 2 board without inner walls.
const std::vector<std::string> TwoByTwo = {
    "   2   2", "+---+", "|   |", "|   |", "|   |", "+---+",
};

std::vector<std::string> TwoByTwoWith(std::vector<std::string> appendix) {
  std::vector<std::string> lines = TwoByTwo;
  lines.insert(lines.end(), appendix.begin(), appendix.end());
  return lines;
}

TEST(ReadNumber, ReadsLikeTheRuntimeAndRemovesTheStopCharacter) {
  struct Case {
    std::string text;
    std::vector<std::optional<int32_t>> numbers;  // read one after another
  };
  // Each ReadNumber consumes its number and the one character that stops it: "-5x3" gives -5,
  // drops the x and gives 3. Where nothing is left, as after "17 ", the next read gives 0; a
  // letter or a lone sign where digits should start gives no value.
  const Case cases[] = {
      {"  17  17", {17, 17}},
      {"  17", {17, 17}},  // a number at the end removes nothing
      {"", {0, 0}},
      {"   ", {0}},
      {"-5x3", {-5, 3}},
      {"+8,9", {8, 9}},
      {"17 ", {17, 0}},  // the blank goes with the 17; nothing is left
      {"x12", {std::nullopt}},
      {" -", {std::nullopt}},
      {"- 5", {std::nullopt}},
      {"2147483647", {2147483647}},
      {"-2147483648", {-2147483647 - 1}},
      {"2147483648", {std::nullopt}},
      {"99999999999999999999", {std::nullopt}},
  };
  for (const Case& c : cases) {
    std::string_view rest = c.text;
    for (std::size_t k = 0; k < c.numbers.size(); ++k) {
      EXPECT_EQ(ReadNumber(rest).Value, c.numbers[k]) << '"' << c.text << "\" number " << k;
    }
  }
}

TEST(ReadNumber, TellsWhetherTheNumberReachedTheEnd) {
  // The first read takes "  3" and the blank after it, leaving " 45"; the second reaches the end,
  // and a number at the end leaves rest as it was.
  std::string_view rest = "  3  45";
  EXPECT_FALSE(ReadNumber(rest).ReachedEnd);
  EXPECT_EQ(rest, " 45");
  EXPECT_TRUE(ReadNumber(rest).ReachedEnd);
  EXPECT_EQ(rest, " 45");
}

TEST(ReadNumber, TellsDigitsBeyondThirtyTwoBitsFromNoDigits) {
  // OutOfRange is 1 for digits above the int32 maximum, -1 below the minimum, and 0 both for
  // numbers in range and for text holding no number.
  const std::pair<const char*, int> cases[] = {
      {"2147483648", 1}, {"99999999999999999999", 1}, {"-2147483649", -1},
      {"-2147483648", 0}, {"x12", 0}, {"-", 0},
  };
  for (const auto& [text, outOfRange] : cases) {
    std::string_view rest = text;
    EXPECT_EQ(ReadNumber(rest).OutOfRange, outOfRange) << text;
  }
}

TEST(ProblemText, SampleRoundTripsByteForByte) {
  const TTextLines sample = SampleProblem();
  auto board = std::make_unique<TBoard>();
  TProblemText<TBoard> parsed{*board};
  ASSERT_FALSE(ParseProblemText(sample, false, parsed));
  EXPECT_EQ(board->RowCount, 17);
  EXPECT_EQ(board->ColCount, 17);
  EXPECT_EQ(board->Cell(1, 9).Mark, MarkStart);
  EXPECT_EQ(board->Cell(17, 9).Mark, MarkGoal);
  EXPECT_FALSE(parsed.Game);

  // The 36 lines are the size line and the 35 lines of a 17 x 17 drawing; the sample's later lines
  // are not part of the problem text.
  const std::vector<std::string> problem(sample.Lines.begin(), sample.Lines.begin() + 36);
  EXPECT_EQ(FormatProblemText({*board}), JoinWithCrLf(problem));
}

TEST(ProblemText, CornerWhereOnlyAWallStartsIsBlankAndReadsThin) {
  auto board = std::make_unique<TBoard>();
  board->RowCount = 3;
  board->ColCount = 3;
  board->ClearBoard();
  // Lattice (2, 3) is a horizontal edge: the corner (2, 4) at its right end is written '-' and
  // reads back thick, while the corner (2, 2) where it starts stays blank and reads thin.
  board->Lattice(2, 3).Kind = KindThick;  // below cell (1, 2): starts at corner (2, 2)
  const std::string text = FormatProblemText({*board});
  EXPECT_EQ(text, JoinWithCrLf({"   3   3", "+-----+", "|     |", "|  -- |", "|     |",
                                "|     |", "|     |", "+-----+"}));

  auto read = ParseOk(TTextLines::FromText(text).Lines);
  EXPECT_EQ(read->Lattice(2, 2).Kind, KindThin);
  EXPECT_EQ(read->Lattice(2, 3).Kind, KindThick);
  EXPECT_EQ(read->Lattice(2, 4).Kind, KindThick);
}

TEST(ProblemText, CornerCharactersFollowTheEdgesAroundThem) {
  struct Case {
    std::vector<std::pair<int, int>> walls;  // thick inner edges of a 2 x 2 board
    char corner;                             // the middle corner (2, 2)
  };
  const Case cases[] = {
      {{}, ' '},
      {{{2, 3}}, ' '},          // right of the corner only
      {{{2, 1}}, '-'},          // left
      {{{1, 2}}, '|'},          // above
      {{{3, 2}}, '|'},          // below
      {{{1, 2}, {2, 3}}, '+'},  // above and right
      {{{2, 1}, {2, 3}}, '-'},
  };
  for (const Case& c : cases) {
    auto board = std::make_unique<TBoard>();
    board->RowCount = 2;
    board->ColCount = 2;
    board->ClearBoard();
    for (auto [i, j] : c.walls) board->Lattice(i, j).Kind = KindThick;
    const TTextLines lines = TTextLines::FromText(FormatProblemText({*board}));
    // Line counts from 0, with the size line as 0, so Line(3) is lattice row 2, and index 2 in it
    // is lattice column 2.
    EXPECT_EQ(lines.Line(3)[2], c.corner) << "walls: " << c.walls.size();
  }
}

TEST(ProblemText, WrittenBoardReadsBackWithTheSameWallsAndSymbols) {
  auto board = std::make_unique<TBoard>();
  board->RowCount = 7;
  board->ColCount = 9;
  board->ClearBoard();
  // A fixed pseudo-random pattern of walls and symbols, dots included; the right and
  // bottom frame are made thin in places as a hand-edited file may have them.
  uint32_t seed = 12345;
  // The fixed seed makes the same pattern on every run; the shift drops the low bits of the state.
  auto next = [&seed] { return (seed = seed * 1103515245 + 12345) >> 16; };
  for (int i = 1; i <= 13; ++i) {
    for (int j = 1; j <= 17; ++j) {
      // Only edge sites, with odd i + j, strictly inside the frame get walls.
      if ((i + j) % 2 == 1 && next() % 3 == 0) board->Lattice(i, j).Kind = KindThick;
    }
  }
  for (int r = 1; r <= 7; ++r) {
    for (int c = 1; c <= 9; ++c) board->Cell(r, c).Mark = static_cast<TMark>(next() % 6);
  }
  // Lattice column 18 is the right frame of a 9-column board, and row 14 is the bottom frame of a
  // 7-row one.
  board->Lattice(3, 18).Kind = KindThin;
  board->Lattice(14, 5).Kind = KindThin;

  auto read = ParseOk(TTextLines::FromText(FormatProblemText({*board})).Lines);
  ASSERT_EQ(read->RowCount, 7);
  ASSERT_EQ(read->ColCount, 9);
  for (int i = 0; i <= 14; ++i) {
    for (int j = 0; j <= 18; ++j) {
      // Cells compare marks, with a dot expected back as no mark; edges compare kinds; corners are
      // skipped, as they are drawn from the edges around them.
      const bool cell = (i & 1) && (j & 1);
      const bool corner = !(i & 1) && !(j & 1);
      if (cell) {
        const uint8_t mark = board->Lattice(i, j).Mark;
        EXPECT_EQ(read->Lattice(i, j).Mark, mark == MarkDot ? uint8_t{MarkNone} : mark) << i << "," << j;
      } else if (!corner) {
        EXPECT_EQ(read->Lattice(i, j).Kind, board->Lattice(i, j).Kind) << i << "," << j;
      }
    }
  }
}

TEST(ProblemText, SingleNumberGivesASquareBoard) {
  // One number sets both counts, and writing the board back gives the two-number line of TwoByTwo.
  auto board = ParseOk({"   2", "+---+", "|   |", "|   |", "|   |", "+---+"});
  EXPECT_EQ(board->RowCount, 2);
  EXPECT_EQ(board->ColCount, 2);
  EXPECT_EQ(FormatProblemText({*board}), JoinWithCrLf(TwoByTwo));
}

TEST(ProblemText, ToleratedCharactersReadAsBefore) {
  // "-" at a vertical edge is a wall; an unknown character keeps the cleared Kind (thin
  // inside, thick on the frame); text after the drawing's width is not looked at.
  auto board = ParseOk({"   2   2", "+-x-+", "|1-3|extra", "|x  |", "|    ", "+---+"});
  EXPECT_EQ(board->Lattice(1, 2).Kind, KindThick);
  EXPECT_EQ(board->Lattice(2, 1).Kind, KindThin);
  EXPECT_EQ(board->Lattice(0, 2).Kind, KindThick);
  EXPECT_EQ(board->Lattice(3, 4).Kind, KindThin);  // a blank on the frame is thin
  EXPECT_EQ(board->Cell(1, 1).Mark, MarkStart);
  EXPECT_EQ(board->Cell(1, 2).Mark, MarkCircle);
}

TEST(ProblemText, LinesAfterTheDrawingAreIgnoredWithoutGame) {
  std::optional<TSavedGame> game;
  // Without withGame the lines after the drawing are not read, so garbage there is no error.
  ParseOk(TwoByTwoWith({"garbage", "more"}), false, game);
  EXPECT_FALSE(game);
}

TEST(ProblemText, AppendixIsOnlyPresentWithALineAfterTheDrawing) {
  std::optional<TSavedGame> game;
  // With withGame a game exists only if a line follows the drawing; a single empty line reads as 0
  // seconds and no moves.
  ParseOk(TwoByTwo, true, game);
  EXPECT_FALSE(game);

  ParseOk(TwoByTwoWith({""}), true, game);
  ASSERT_TRUE(game);
  EXPECT_EQ(game->Seconds, 0);
  EXPECT_TRUE(game->Moves.empty());

  // The built-in sample carries such an empty line after its drawing.
  auto board = std::make_unique<TBoard>();
  TProblemText<TBoard> sample{*board};
  ASSERT_FALSE(ParseProblemText(SampleProblem(), true, sample));
  ASSERT_TRUE(sample.Game);
  EXPECT_TRUE(sample.Game->Moves.empty());
}

TEST(ProblemText, AppendixRoundTrips) {
  auto board = ParseOk(TwoByTwo);
  const std::string text = FormatProblemText({*board, TSavedGame{754, {{1, 2, 0}, {2, 1, 1}}}});
  // The count line is the move count right-aligned in four places, then two blanks and the
  // seconds; each move line holds row, column and button in four places each.
  EXPECT_EQ(text, JoinWithCrLf(TwoByTwoWith({"   2  754", "   1   2   0", "   2   1   1"})));

  std::optional<TSavedGame> game;
  ParseOk(TTextLines::FromText(text).Lines, true, game);
  ASSERT_TRUE(game);
  EXPECT_EQ(game->Seconds, 754);
  ASSERT_EQ(game->Moves.size(), 2u);
  EXPECT_EQ(game->Moves[0].Row, 1);
  EXPECT_EQ(game->Moves[0].Col, 2);
  EXPECT_EQ(game->Moves[0].Button, 0);
  EXPECT_EQ(game->Moves[1].Row, 2);
  EXPECT_EQ(game->Moves[1].Col, 1);
  EXPECT_EQ(game->Moves[1].Button, 1);
}

TEST(ProblemText, GameWithoutMovesAndFieldsThatGrow) {
  auto board = ParseOk(TwoByTwo);
  // A game without moves still writes its count line, at index 6.
  EXPECT_EQ(TTextLines::FromText(FormatProblemText({*board, TSavedGame{83, {}}})).Line(6), "   0  83");

  const std::string text =
      FormatProblemText({*board, TSavedGame{3600000, std::vector<TMoveRec>(12345, TMoveRec{2, 2, 1})}});
  const TTextLines lines = TTextLines::FromText(text);
  // Numbers wider than their places are written whole: 12345 fills five places, and the seconds
  // follow after their two blanks.
  EXPECT_EQ(lines.Line(6), "12345  3600000");
  std::optional<TSavedGame> game;
  ParseOk(lines.Lines, true, game);
  ASSERT_TRUE(game);
  EXPECT_EQ(game->Moves.size(), 12345u);
  EXPECT_EQ(game->Seconds, 3600000);
}

TEST(ProblemText, BlankLinesAfterTheLastMoveAreAccepted) {
  std::optional<TSavedGame> game;
  ParseOk(TwoByTwoWith({"   1  5", "   2   2   0", "", "  "}), true, game);
  ASSERT_TRUE(game);
  EXPECT_EQ(game->Moves.size(), 1u);
}

// Only control characters are refused in the lines of numbers: a tab or a letter
// still ends a number, as it always did.
TEST(ProblemText, TabsAndLettersStillSeparateNumbers) {
  std::optional<TSavedGame> game;
  // The count line reads as 1 move and 5 seconds, and the move line as row 2, column 2, button 1.
  const auto board = ParseOk(TwoByTwoWith({"   1\t5", "   2x2   1\t"}), true, game);
  EXPECT_EQ(board->RowCount, 2);
  ASSERT_TRUE(game);
  EXPECT_EQ(game->Seconds, 5);
  ASSERT_EQ(game->Moves.size(), 1u);
  EXPECT_EQ(game->Moves[0].Button, 1);
}

TEST(ProblemText, MalformedTextsAreRefusedWithTheirLine) {
  struct Case {
    std::vector<std::string> lines;
    bool withGame;
    int lineNumber;
    std::string reasonPart;
  };
  const std::string okSize = "   2   2";
  const std::vector<Case> cases = {
      {{}, false, 1, "何も書かれていません"},
      {{"size"}, false, 1, "読めません"},
      {{"   2  -1"}, false, 1, "負の数"},
      {{" 127   5"}, false, 1, "126 を超えています"},
      {{"   5 300"}, false, 1, "126 を超えています"},
      {{"99999999999 2"}, false, 1, "126 を超えています"},  // too large for any integer
      {{"   2 99999999999"}, false, 1, "126 を超えています"},
      {{"-99999999999 2"}, false, 1, "負の数"},
      {{"   2   2   7"}, false, 1, "余分な文字"},
      {{okSize, "+---+", "|   |", "|   |"}, false, 5, "行が足りません"},
      {{okSize, "+---+", "|   |", "|  |", "|   |", "+---+"}, false, 4, "短すぎます"},
      {{okSize, "+---+", "|   |", "|   |", "|   |", ""}, false, 6, "短すぎます"},
      {{okSize, "+---+", "|x  |", "|   |", "|   |", "+---+"}, false, 3, "2 文字目のマスの文字「x」"},
      {{okSize, "+---+", "|  0|", "|   |", "|   |", "+---+"}, false, 3, "4 文字目"},
      {{okSize, "+---+", "|   |", "|   |", "|  5|", "+---+"}, false, 5, "使えません"},
      {TwoByTwoWith({"moves"}), true, 7, "手数が読めません"},
      {TwoByTwoWith({"   1"}), true, 8, "手の行が足りません"},  // one number: 1 move, 1 second
      {TwoByTwoWith({"   0  x"}), true, 7, "時間が読めません"},
      {TwoByTwoWith({"70000  5"}), true, 7, "65535"},
      {TwoByTwoWith({"  -1  5"}), true, 7, "範囲"},
      {TwoByTwoWith({"   0  -5"}), true, 7, "負の数"},
      {TwoByTwoWith({"99999999999  5"}), true, 7, "65535"},
      {TwoByTwoWith({"   0  99999999999"}), true, 7, "時間が大きすぎます"},
      {TwoByTwoWith({"   0  -99999999999"}), true, 7, "負の数"},
      {TwoByTwoWith({"   1  5", "   99999999999   1   0"}), true, 8, "盤の中にありません"},
      {TwoByTwoWith({"   1  5", "   1   1   99999999999"}), true, 8, "ボタンの値は 0 か 1"},
      {TwoByTwoWith({"   0  5 x"}), true, 7, "余分な文字"},
      {TwoByTwoWith({"   2  5", "   1   1   0"}), true, 9, "2 手のうち 1 手"},
      {TwoByTwoWith({"   1  5", "   3   1   0"}), true, 8, "（行 3，列 1）"},
      {TwoByTwoWith({"   1  5", "   1   0   0"}), true, 8, "盤の中にありません"},
      {TwoByTwoWith({"   1  5", "   1   2"}), true, 8, "ボタンの値 2"},  // button reads 2 again
      {TwoByTwoWith({"   1  5", "   1   1  -1"}), true, 8, "ボタンの値 -1"},
      {TwoByTwoWith({"   1  5", "   1   1   0   0"}), true, 8, "余分な文字"},
      {TwoByTwoWith({"   1  5", "one"}), true, 8, "手の行が読めません"},
      {TwoByTwoWith({"   1  5", ""}), true, 8, "盤の中にありません"},
      {TwoByTwoWith({"   1  5", "   1   1   0", "", "   2   2   0"}), true, 10, "合いません"},
      {{std::string("   3\0  3", 8)}, false, 1, "5 文字目の文字（文字コード 0）は使えません"},
      {{"\x1b[2J   2   2"}, false, 1, "1 文字目の文字（文字コード 27）"},
      {TwoByTwoWith({"   0\x7f  5"}), true, 7, "5 文字目の文字（文字コード 127）"},
      {TwoByTwoWith({"   1  5", std::string("   1\0  1   0", 12)}), true, 8, "文字コード 0"},
      {TwoByTwoWith({"   1  5", "   1   1   0\x01"}), true, 8, "13 文字目の文字（文字コード 1）"},
  };
  for (const Case& c : cases) {
    // A failed assertion ends this case only.
    [&] {
      auto board = std::make_unique<TBoard>();
      TProblemText<TBoard> problem{*board};
      const auto error = ParseProblemText(TTextLines(c.lines), c.withGame, problem);
      const std::string where = c.lines.empty() ? "(empty)" : c.lines.back();
      ASSERT_TRUE(error) << "accepted, last line: " << where;
      EXPECT_EQ(error->LineNumber, c.lineNumber) << error->Reason;
      EXPECT_NE(error->Reason.find(c.reasonPart), std::string::npos)
          << error->Reason << " / expected: " << c.reasonPart;
    }();
  }
}

// Holds a TGame on a recording view and test clock whose board is filled straight from the sample
// by the parser, with Modified set so that the tests can see whether a save clears it.
class WriteProblemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test processes that run at once from sharing the folder;
    // TearDown removes it.
    Dir = std::filesystem::temp_directory_path() /
          ("perolanth-writeproblem-" + std::to_string(::getpid()));
    std::filesystem::create_directories(Dir);
    Game = std::make_unique<TGame>(View, Clock);
    TProblemText<TBoard> parsed{TGameTestAccess::Board(*Game)};
    ASSERT_FALSE(ParseProblemText(SampleProblem(), false, parsed));
    TGameTestAccess::SetModified(*Game, true);
  }
  void TearDown() override { std::filesystem::remove_all(Dir); }

  std::filesystem::path Dir;
  TRecordingView View;
  TTestClock Clock;
  std::unique_ptr<TGame> Game;
};

TEST_F(WriteProblemTest, WritesTheProblemAndClearsModified) {
  const std::filesystem::path file = Dir / "PerolanthG.txt";
  // A save without a game writes only the 36 problem lines, and takes the folder and the name
  // without its extension from the path.
  Game->SaveProblem(file, false);
  EXPECT_FALSE(Game->Modified());
  EXPECT_EQ(Game->Problem().Folder, Dir);
  EXPECT_EQ(Game->Problem().Name, "PerolanthG");
  const TTextLines sample = SampleProblem();
  EXPECT_EQ(ReadWholeFile(file),
            JoinWithCrLf({sample.Lines.begin(), sample.Lines.begin() + 36}));
}

TEST_F(WriteProblemTest, WritesTheGameFromTheMoveLog) {
  // The move log counts from 1, so Moves[1] and Moves[2] with Count 2 are the two moves written.
  TGameTestAccess::Moves(*Game).Moves[1] = {1, 9, 1};
  TGameTestAccess::Moves(*Game).Moves[2] = {17, 17, 0};
  TGameTestAccess::Moves(*Game).Count = 2;
  TGameTestAccess::Times(*Game).ElapsedSeconds = 61;
  const std::filesystem::path file = Dir / "PerolanthG_.txt";
  Game->SaveProblem(file, true);
  const TTextLines lines = TTextLines::FromText(ReadWholeFile(file));
  // 36 problem lines, the count line and two move lines make 39, with indices 36 to 38 holding the
  // appendix.
  ASSERT_EQ(lines.Count(), 39u);
  EXPECT_EQ(lines.Line(36), "   2  61");
  EXPECT_EQ(lines.Line(37), "   1   9   1");
  EXPECT_EQ(lines.Line(38), "  17  17   0");
}

TEST_F(WriteProblemTest, FailedWriteKeepsModifiedAndTheFolder) {
  // The folder does not exist, so the write throws; Modified stays set and Folder keeps the "." it
  // had before any save.
  EXPECT_THROW(Game->SaveProblem(Dir / "missing" / "a.txt", false), TUserError);
  EXPECT_TRUE(Game->Modified());
  EXPECT_EQ(Game->Problem().Folder, std::filesystem::path("."));
}

}  // namespace
