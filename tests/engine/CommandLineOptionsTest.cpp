// The command lines of perolanth-solve and perolanth-generate: what each accepts, and
// the exact refusal each prints on stderr for what it cannot take.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "cli/GenerateOptions.h"
#include "cli/SolveOptions.h"

namespace {

// What one parse run left behind: the options when the parser accepted the command line, the help
// flag it set through its bool reference, and everything it wrote to stderr during the call.
template <class TOptions>
struct TParsed {
  std::optional<TOptions> Options;
  bool Help = false;
  std::string Errors;
};

// One program's parser, run on arguments as its main gets them, with stderr captured.
template <class TOptions>
struct TProgramParser {
  // Matches ParseSolveOptions and ParseGenerateOptions: argc, argv and a help flag set by
  // reference; an empty result means the command line was refused.
  std::optional<TOptions> (*Parse)(int, char**, bool&);
  // Passed as argv[0], and the prefix of every refusal message.
  const char* Program;

  // Arguments are taken by value so the program name can be put in front and each argv entry can
  // point into these strings, which live until Run returns. For {"a.txt"}, argc is 2 and argv is
  // {Program, "a.txt", nullptr}; the trailing null is there as in main's argv but is not counted
  // in argc.
  TParsed<TOptions> Run(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), Program);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    TParsed<TOptions> parsed;
    // Capture starts just before the parse and ends just after, so Errors holds only what this one
    // call printed.
    testing::internal::CaptureStderr();
    parsed.Options = Parse(static_cast<int>(arguments.size()), argv.data(), parsed.Help);
    parsed.Errors = testing::internal::GetCapturedStderr();
    return parsed;
  }

  // What the program prints on stderr when it refuses its command line.
  std::string Refusal(const std::string& message) const {
    // For a message X the refusal is two lines: "<program>: X", then a line pointing to "<program>
    // --help". The rows therefore give only X.
    return std::string(Program) + ": " + message + "\n（使い方は " + Program + " --help で表示します）\n";
  }
};

// The two parsers under test, each paired with the program name its refusals begin with.
const TProgramParser<TSolveOptions> Solve{&ParseSolveOptions, SolveProgram};
const TProgramParser<TGenerateOptions> Generate{&ParseGenerateOptions, GenerateProgram};

// Each argument is wrapped in «» so empty values and spaces show in the trace: {"--time-limit",
// ""} appears as "arguments: «--time-limit» «»".
std::string Describe(const std::vector<std::string>& arguments) {
  std::string text = "arguments:";
  for (const std::string& argument : arguments) text += " «" + argument + "»";
  return text;
}

// A command line with the complete options expected for it. Fields a row's designated initializer
// leaves out keep TOptions' own defaults, so every row also checks the defaults.
template <class TOptions>
struct TAcceptedRow {
  std::vector<std::string> Arguments;
  TOptions Expected;
};

// Message is only the fault text; ExpectRefused wraps it with Refusal before comparing it with
// stderr.
struct TRefusedRow {
  std::vector<std::string> Arguments;
  std::string Message;
};

// With --help, the message of a fault reported alongside the help, or empty for none.
struct THelpRow {
  std::vector<std::string> Arguments;
  std::string Message;
};

// Comparing field by field names the field that differs in each failure; a field added to the
// options is not checked until it is added here.
void ExpectSame(const TSolveOptions& actual, const TSolveOptions& expected) {
  EXPECT_EQ(actual.Grid, expected.Grid);
  EXPECT_EQ(actual.Explain, expected.Explain);
  EXPECT_EQ(actual.Hint, expected.Hint);
  EXPECT_EQ(actual.GameFile, expected.GameFile);
  EXPECT_EQ(actual.Files, expected.Files);
  EXPECT_EQ(actual.Common.Force, expected.Common.Force);
  EXPECT_EQ(actual.Common.TimeLimitSeconds, expected.Common.TimeLimitSeconds);
  EXPECT_EQ(actual.Common.Version, expected.Common.Version);
}

void ExpectSame(const TGenerateOptions& actual, const TGenerateOptions& expected) {
  EXPECT_EQ(actual.Rows, expected.Rows);
  EXPECT_EQ(actual.Cols, expected.Cols);
  EXPECT_EQ(actual.Level, expected.Level);
  EXPECT_EQ(actual.Seed, expected.Seed);
  EXPECT_EQ(actual.Count, expected.Count);
  EXPECT_EQ(actual.Folder, expected.Folder);
  EXPECT_EQ(actual.Stats, expected.Stats);
  EXPECT_EQ(actual.Common.Force, expected.Common.Force);
  EXPECT_EQ(actual.Common.TimeLimitSeconds, expected.Common.TimeLimitSeconds);
  EXPECT_EQ(actual.Common.Version, expected.Common.Version);
}

// An accepted line must yield options, no help and an empty stderr. The ASSERT streams Errors so a
// failure shows the refusal, and it returns from this helper, skipping the remaining rows.
template <class TOptions>
void ExpectAccepted(const TProgramParser<TOptions>& parser, const std::vector<TAcceptedRow<TOptions>>& rows) {
  for (const TAcceptedRow<TOptions>& row : rows) {
    SCOPED_TRACE(Describe(row.Arguments));
    const TParsed<TOptions> parsed = parser.Run(row.Arguments);
    ASSERT_TRUE(parsed.Options.has_value()) << parsed.Errors;
    EXPECT_FALSE(parsed.Help);
    EXPECT_EQ(parsed.Errors, "");
    ExpectSame(*parsed.Options, row.Expected);
  }
}

// A refused line must print exactly one refusal, byte for byte, and must neither yield options nor
// count as a help request.
template <class TOptions>
void ExpectRefused(const TProgramParser<TOptions>& parser, const std::vector<TRefusedRow>& rows) {
  for (const TRefusedRow& row : rows) {
    SCOPED_TRACE(Describe(row.Arguments));
    const TParsed<TOptions> parsed = parser.Run(row.Arguments);
    EXPECT_FALSE(parsed.Options.has_value());
    EXPECT_FALSE(parsed.Help);
    EXPECT_EQ(parsed.Errors, parser.Refusal(row.Message));
  }
}

// Help asks for nothing else; a fault after it is still reported, and help still shown.
template <class TOptions>
void ExpectHelp(const TProgramParser<TOptions>& parser, const std::vector<THelpRow>& rows) {
  for (const THelpRow& row : rows) {
    SCOPED_TRACE(Describe(row.Arguments));
    const TParsed<TOptions> parsed = parser.Run(row.Arguments);
    EXPECT_TRUE(parsed.Help);
    // Options are present exactly when no fault comes with --help: help alone yields options,
    // while help with a fault yields none but still sets Help.
    EXPECT_EQ(parsed.Options.has_value(), row.Message.empty());
    EXPECT_EQ(parsed.Errors, row.Message.empty() ? "" : parser.Refusal(row.Message));
  }
}

}  // namespace

// Rows that spell out .Common restate TimeLimitSeconds 60, the default the solve parser leaves
// when no --time-limit is given (see the --version row). A designated .Common sets every field it
// does not name to that struct's own default. Note the "--game --version" row: --version taken as
// a value does not set Version.
TEST(SolveOptionsTest, AcceptedCommandLines) {
  ExpectAccepted(Solve, {
      {{"a.txt"}, {.Files = {"a.txt"}}},
      {{"--grid", "a.txt", "--explain", "b.txt"}, {.Grid = true, .Explain = true, .Files = {"a.txt", "b.txt"}}},
      {{"--game", "answer.txt", "--force", "a.txt"},
       {.GameFile = "answer.txt", .Files = {"a.txt"}, .Common = {.Force = true, .TimeLimitSeconds = 60}}},
      {{"a.txt", "--time-limit", "1"}, {.Files = {"a.txt"}, .Common = {.TimeLimitSeconds = 1}}},
      {{"--time-limit", "86400", "a.txt"}, {.Files = {"a.txt"}, .Common = {.TimeLimitSeconds = 86400}}},
      // An option's value is taken as it stands, even when it looks like an option.
      {{"--game", "--grid", "a.txt"}, {.GameFile = "--grid", .Files = {"a.txt"}}},
      // A lone dash is a file name, not an option.
      {{"-"}, {.Files = {"-"}}},
      // --version asks for no file.
      {{"--version"}, {.Common = {.TimeLimitSeconds = 60, .Version = true}}},
      {{"a.txt", "--version"}, {.Files = {"a.txt"}, .Common = {.TimeLimitSeconds = 60, .Version = true}}},
      {{"--game", "--version", "a.txt"}, {.GameFile = "--version", .Files = {"a.txt"}}},
      {{"--hint", "saved.txt", "other.txt"}, {.Hint = true, .Files = {"saved.txt", "other.txt"}}},
  });
}

// Faults are reported in command-line order, so "--colour" wins over the later bad time limit. An
// option's value is taken as it stands, so "--time-limit --help" refuses "--help" as a number
// rather than asking for help.
TEST(SolveOptionsTest, RefusedCommandLines) {
  ExpectRefused(Solve, {
      {{}, "問題ファイルを指定してください"},
      {{"--grid", "--explain"}, "問題ファイルを指定してください"},
      {{"a.txt", "--game"}, "--game の後に値がありません"},
      {{"a.txt", "--time-limit"}, "--time-limit の後に値がありません"},
      {{"--time-limit", "0", "a.txt"}, "--time-limit には 1 から 86400 までの秒数を書きます：「0」"},
      {{"--time-limit", "86401", "a.txt"}, "--time-limit には 1 から 86400 までの秒数を書きます：「86401」"},
      {{"--time-limit", "1.5", "a.txt"}, "--time-limit には 1 から 86400 までの秒数を書きます：「1.5」"},
      {{"--time-limit", "", "a.txt"}, "--time-limit には 1 から 86400 までの秒数を書きます：「」"},
      {{"a.txt", "--colour"}, "知らないオプションです：「--colour」"},
      {{"-g", "a.txt"}, "知らないオプションです：「-g」"},
      {{"--game", "answer.txt", "a.txt", "b.txt"}, "--game は問題ファイルが一つのときだけ使えます"},
      {{"--hint", "--explain", "a.txt"}, "--hint は --grid，--explain，--game と一緒には使えません"},
      {{"--grid", "--hint", "a.txt"}, "--hint は --grid，--explain，--game と一緒には使えません"},
      // The first fault is the one reported.
      {{"--colour", "--time-limit", "0"}, "知らないオプションです：「--colour」"},
      {{"--colour", "--version"}, "知らないオプションです：「--colour」"},
      {{"--time-limit", "--help", "a.txt"}, "--time-limit には 1 から 86400 までの秒数を書きます：「--help」"},
  });
}

// The parser keeps reading after --help: files and --game rules are not enforced, but an unknown
// option after it is still refused, with Help still set.
TEST(SolveOptionsTest, HelpAnywhereAsksForNoFiles) {
  ExpectHelp(Solve, {
      {{"--help"}, ""},
      {{"a.txt", "--grid", "--help"}, ""},
      {{"--help", "--game", "answer.txt", "a.txt", "b.txt"}, ""},
      {{"--help", "--colour"}, "知らないオプションです：「--colour」"},
  });
}

using GenerateOptionsTest = TTempFolder;

// Here the default time limit is 120. "1X126" shows that an upper-case X is accepted. INT64_MAX is
// the largest seed taken, since 9223372036854775808 is refused below. The "--count 1" row leaves
// Count out, so 1 is also the default. Dir comes from TTempFolder and is an existing folder for
// --out.
TEST_F(GenerateOptionsTest, AcceptedCommandLines) {
  ExpectAccepted(Generate, {
      {{"--size", "17x17", "--level", "3", "--seed", "0"}, {.Rows = 17, .Cols = 17, .Level = 3, .Seed = 0}},
      {{"--seed", "9223372036854775807", "--level", "1", "--size", "1X126", "--count", "100000", "--out",
        Dir.string(), "--force", "--time-limit", "86400"},
       {.Rows = 1,
        .Cols = 126,
        .Level = 1,
        .Seed = INT64_MAX,
        .Count = 100000,
        .Folder = Dir,
        .Common = {.Force = true, .TimeLimitSeconds = 86400}}},
      {{"--size", "126x1", "--level", "5", "--seed", "42", "--count", "1", "--time-limit", "1"},
       {.Rows = 126, .Cols = 1, .Level = 5, .Seed = 42, .Common = {.TimeLimitSeconds = 1}}},
      // --version asks for neither size, level, seed nor an existing folder.
      {{"--version"}, {.Common = {.TimeLimitSeconds = 120, .Version = true}}},
      {{"--out", (Dir / "missing").string(), "--version"},
       {.Folder = Dir / "missing", .Common = {.TimeLimitSeconds = 120, .Version = true}}},
      // The figures need nothing more; by default seeds 1 to 20 of every size and level.
      {{"--stats"}, {.Seed = 1, .Count = 20, .Stats = true}},
      {{"--stats", "--size", "10x10", "--seed", "7", "--count", "3"},
       {.Rows = 10, .Cols = 10, .Seed = 7, .Count = 3, .Stats = true}},
  });
}

TEST_F(GenerateOptionsTest, RefusedCommandLines) {
  // The smallest accepted set. with() puts these in front of a row's arguments, so the only fault
  // left is the one under test, such as a missing --count value.
  const std::vector<std::string> required = {"--size", "5x5", "--level", "1", "--seed", "3"};
  // The required options followed by more.
  auto with = [&](std::vector<std::string> more) {
    more.insert(more.begin(), required.begin(), required.end());
    return more;
  };
  // The common tail of every --size refusal; each row appends the rejected text in 「」.
  const std::string sizeWanted = " には 17x17 のように 1 から 126 までの行数と列数を書きます：";
  // A bad value is reported where it is met, even with required options missing: {"--level", "0"}
  // names the level, not the missing size. The multiplication sign × is not a separator. --out
  // must name an existing folder: a missing path and a plain file are both refused.
  ExpectRefused(Generate, {
      {{}, "--size，--level，--seed はどれも必要です"},
      {{"--level", "1", "--seed", "3"}, "--size，--level，--seed はどれも必要です"},
      {{"--size", "5x5", "--seed", "3"}, "--size，--level，--seed はどれも必要です"},
      {{"--size", "5x5", "--level", "1"}, "--size，--level，--seed はどれも必要です"},
      {{"--size"}, "--size の後に値がありません"},
      {{"--size", "5x5", "--level"}, "--level の後に値がありません"},
      {with({"--seed"}), "--seed の後に値がありません"},
      {with({"--count"}), "--count の後に値がありません"},
      {with({"--out"}), "--out の後に値がありません"},
      {with({"--time-limit"}), "--time-limit の後に値がありません"},
      {{"--size", "17"}, "--size" + sizeWanted + "「17」"},
      {{"--size", "0x5"}, "--size" + sizeWanted + "「0x5」"},
      {{"--size", "5x127"}, "--size" + sizeWanted + "「5x127」"},
      {{"--size", "x5"}, "--size" + sizeWanted + "「x5」"},
      {{"--size", "5x"}, "--size" + sizeWanted + "「5x」"},
      {{"--size", "5x5x5"}, "--size" + sizeWanted + "「5x5x5」"},
      {{"--size", "17×17"}, "--size" + sizeWanted + "「17×17」"},
      {{"--level", "0"}, "--level には 1 から 5 までのレベルを書きます：「0」"},
      {{"--level", "6"}, "--level には 1 から 5 までのレベルを書きます：「6」"},
      {{"--level", "--help"}, "--level には 1 から 5 までのレベルを書きます：「--help」"},
      {{"--seed", "-1"}, "--seed には 0 以上の整数を書きます：「-1」"},
      {{"--seed", "9223372036854775808"}, "--seed には 0 以上の整数を書きます：「9223372036854775808」"},
      {{"--seed", "seven"}, "--seed には 0 以上の整数を書きます：「seven」"},
      {with({"--count", "0"}), "--count には 1 から 100000 までの数を書きます：「0」"},
      {with({"--count", "100001"}), "--count には 1 から 100000 までの数を書きます：「100001」"},
      {with({"--time-limit", "0"}), "--time-limit には 1 から 86400 までの秒数を書きます：「0」"},
      {with({"--time-limit", "86401"}), "--time-limit には 1 から 86400 までの秒数を書きます：「86401」"},
      {with({"--colour"}), "知らないオプションです：「--colour」"},
      {with({"extra"}), "余分な引数です：「extra」"},
      {with({"-"}), "余分な引数です：「-」"},
      {{"extra", "--size", "0x0"}, "余分な引数です：「extra」"},
      {with({"--out", (Dir / "missing").string()}), "書き出すフォルダがありません：「" + (Dir / "missing").string() + "」"},
      {with({"--out", WriteFile("plain.txt", "").string()}),
       "書き出すフォルダがありません：「" + (Dir / "plain.txt").string() + "」"},
  });
}

// After --help, --out is not checked for an existing folder, but a stray extra argument is still
// refused.
TEST_F(GenerateOptionsTest, HelpAnywhereAsksForNothingElse) {
  ExpectHelp(Generate, {
      {{"--help"}, ""},
      {{"--size", "5x5", "--help"}, ""},
      {{"--help", "--out", (Dir / "missing").string()}, ""},
      {{"--help", "extra"}, "余分な引数です：「extra」"},
  });
}
