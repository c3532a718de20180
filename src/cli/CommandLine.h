#pragma once
// What both command-line programs share: reading their arguments in turn, the options
// they both take, and refusing a bad argument with a clear message and exit code 2.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

constexpr int ExitRefused = 2;

// What each level asks of the player, for both programs' --help.
constexpr const char* LevelsHelp =
    "レベルは，解くのに要る考え方です：1 ループの規則だけ（同じ色がループにならない），2 ＋道がすべてＳとつながる，\n"
    "3 ＋ＳからＧへの道筋（○を通り△を通らない），4 ＋どれか一部屋を仮に塗って行き詰まりを見る一手の試し，\n"
    "5 試しの中でさらに試すか，探索が必要。\n";

// A whole decimal number in [low, high], or nothing.
std::optional<int64_t> ParseWholeNumber(std::string_view text, int64_t low, int64_t high);

// Prints "program: message" and the pointer to --help on stderr; the message as
// TerminalText, here and in the reports below.
void ReportBadArgument(std::string_view program, const std::string& message);

// Prints "program VERSION" on stdout, the version being the project's.
void PrintVersion(std::string_view program);

// Runs a program's work; whatever escapes it is reported as "program: message" on
// stderr and gives exit code 2, so that nothing ends in an abort.
int RunReportingFailures(std::string_view program, const std::function<int()>& work);

// Reports a failure as "program: message" on stderr, after what stdout holds so far.
void ReportFailure(std::string_view program, const std::string& message);

// The options both programs take: --force to replace existing files, --time-limit
// for the seconds one problem may take, and --version, which asks for nothing else.
struct TCommonOptions {
  bool Force = false;
  int64_t TimeLimitSeconds = 0;
  bool Version = false;
};

enum class TArgumentRead { Taken, Other, Refused };

// Walks a program's arguments after its name. --help anywhere, except as an option's
// value, is noted rather than returned. Each refusal is reported on stderr through
// ReportBadArgument and returns std::nullopt, so that a parser can give up with
// `return reader.Refuse...(...)`.
class TArgumentReader {
 public:
  TArgumentReader(std::string_view program, int argc, char** argv, bool& help);

  // Moves to the next argument; false when none is left.
  bool Next();
  const std::string& Argument() const { return Current; }
  bool Is(std::string_view option) const { return Current == option; }
  // A dash and more; a lone dash is a file name, as is everything without one.
  bool IsOption() const { return Current.size() > 1 && Current[0] == '-'; }

  // The argument after the option in hand, taken as it stands even when it looks like
  // an option; nothing when the option is the last argument.
  std::optional<std::string> Value();
  // The option's value as a whole number in [low, high]; wanted says what it must be.
  std::optional<int64_t> Number(int64_t low, int64_t high, std::string_view wanted);
  // Takes --force, --time-limit (1 to 86400 seconds) or --version when the argument is
  // one of them.
  TArgumentRead ReadCommonOption(TCommonOptions& common);

  std::nullopt_t Refuse(const std::string& message) const;
  std::nullopt_t RefuseValue(const std::string& value, std::string_view wanted) const;
  std::nullopt_t RefuseUnknownOption() const;

 private:
  std::string_view Program;
  int Count;
  char** Values;
  int Index = 0;
  bool& Help;
  std::string Current;
};
