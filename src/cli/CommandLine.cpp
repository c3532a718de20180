/*
 * Shared command-line plumbing for both programs. TArgumentReader walks argv from index 1 and sets
 * the caller's help flag for each --help it skips. It passes option values and checked numbers to
 * each program's parser. Every refusal goes through ReportBadArgument on stderr and yields
 * std::nullopt, so a parser can return it directly. RunReportingFailures wraps a program's work so
 * that any escaping exception becomes a stderr line and ExitRefused.
 */
#include "cli/CommandLine.h"

#include <charconv>
#include <cstdio>

#include "base/Version.h"
#include "cli/TerminalText.h"
#include "files/FailureText.h"

// from_chars takes no leading '+' or spaces, and an empty text fails. The end check refuses
// trailing text, so "17x" or " 5" give nothing. A value too large for int64_t sets error and is
// refused too.
std::optional<int64_t> ParseWholeNumber(std::string_view text, int64_t low, int64_t high) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
  return value;
}

void ReportBadArgument(std::string_view program, const std::string& message) {
  std::fprintf(stderr, "%.*s: %s\n（使い方は %.*s --help で表示します）\n", static_cast<int>(program.size()),
               program.data(), TerminalText(message).c_str(), static_cast<int>(program.size()), program.data());
}

void PrintVersion(std::string_view program) {
  std::printf("%.*s %s\n", static_cast<int>(program.size()), program.data(), PerolanthVersion);
}

void ReportFailure(std::string_view program, const std::string& message) {
  std::fflush(stdout);
  std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(program.size()), program.data(), TerminalText(message).c_str());
}

// Only exceptions are caught; a normal return passes the work's own exit code through unchanged.
int RunReportingFailures(std::string_view program, const std::function<int()>& work) {
  try {
    return work();
  } catch (const std::exception& failure) {
    ReportFailure(program, DescribeFailure(failure));
  } catch (...) {
    ReportFailure(program, "予期しないエラーが起きました");
  }
  return ExitRefused;
}

TArgumentReader::TArgumentReader(std::string_view program, int argc, char** argv, bool& help)
    : Program(program), Count(argc), Values(argv), Help(help) {}

bool TArgumentReader::Next() {
  // Index starts at 0, so the first call reads argv[1] and skips the program name.
  while (++Index < Count) {
    Current = Values[Index];
    if (Current != "--help") return true;
    Help = true;
  }
  return false;
}

std::optional<std::string> TArgumentReader::Value() {
  if (Index + 1 >= Count) return Refuse(Current + " の後に値がありません");
  // The pre-increment consumes the value, so Next resumes after it, and a value spelled --help is
  // never noted as a flag.
  return std::string(Values[++Index]);
}

std::optional<int64_t> TArgumentReader::Number(int64_t low, int64_t high, std::string_view wanted) {
  const std::optional<std::string> text = Value();
  if (!text) return std::nullopt;
  const std::optional<int64_t> number = ParseWholeNumber(*text, low, high);
  if (!number) return RefuseValue(*text, wanted);
  return number;
}

TArgumentRead TArgumentReader::ReadCommonOption(TCommonOptions& common) {
  if (Is("--force")) {
    common.Force = true;
  } else if (Is("--time-limit")) {
    const std::optional<int64_t> seconds = Number(1, 86400, "1 から 86400 までの秒数");
    if (!seconds) return TArgumentRead::Refused;
    common.TimeLimitSeconds = *seconds;
  } else if (Is("--version")) {
    common.Version = true;
  } else {
    return TArgumentRead::Other;
  }
  return TArgumentRead::Taken;
}

std::nullopt_t TArgumentReader::Refuse(const std::string& message) const {
  ReportBadArgument(Program, message);
  return std::nullopt;
}

std::nullopt_t TArgumentReader::RefuseValue(const std::string& value, std::string_view wanted) const {
  return Refuse(Current + " には " + std::string(wanted) + "を書きます：「" + value + "」");
}

std::nullopt_t TArgumentReader::RefuseUnknownOption() const {
  return Refuse("知らないオプションです：「" + Current + "」");
}
