#include "cli/GenerateOptions.h"

#include <cstdint>
#include <string>

#include "cli/CommandLine.h"

namespace {

bool ParseSize(const std::string& text, TGenerateOptions& options) {
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  const auto rows = ParseWholeNumber(std::string_view(text).substr(0, x), 1, 126);
  const auto cols = ParseWholeNumber(std::string_view(text).substr(x + 1), 1, 126);
  if (!rows || !cols) return false;
  options.Rows = static_cast<int>(*rows);
  options.Cols = static_cast<int>(*cols);
  return true;
}

}  // namespace

std::optional<TGenerateOptions> ParseGenerateOptions(int argc, char** argv, bool& help) {
  TGenerateOptions options;
  for (int k = 1; k < argc; ++k) {
    const std::string argument = argv[k];
    if (argument == "--help") {
      help = true;
      continue;
    }
    if (argument == "--force") {
      options.Force = true;
      continue;
    }
    const bool takesValue = argument == "--size" || argument == "--level" || argument == "--seed" ||
                            argument == "--count" || argument == "--out" || argument == "--time-limit";
    if (!takesValue) {
      ReportBadArgument(GenerateProgram, argument.size() > 1 && argument[0] == '-' ? "知らないオプションです：「" + argument + "」"
                                                                           : "余分な引数です：「" + argument + "」");
      return std::nullopt;
    }
    if (k + 1 >= argc) {
      ReportBadArgument(GenerateProgram, argument + " の後に値がありません");
      return std::nullopt;
    }
    const std::string value = argv[++k];
    auto refuse = [&](const std::string& what) {
      ReportBadArgument(GenerateProgram, argument + " には" + what + "を書きます：「" + value + "」");
      return std::nullopt;
    };
    if (argument == "--size") {
      if (!ParseSize(value, options)) return refuse(" 17x17 のように 1 から 126 までの行数と列数");
    } else if (argument == "--level") {
      const auto level = ParseWholeNumber(value, 1, 5);
      if (!level) return refuse(" 1 から 5 までのレベル");
      options.Level = static_cast<int>(*level);
    } else if (argument == "--seed") {
      const auto seed = ParseWholeNumber(value, 0, INT64_MAX);
      if (!seed) return refuse(" 0 以上の整数");
      options.Seed = *seed;
    } else if (argument == "--count") {
      const auto count = ParseWholeNumber(value, 1, 100000);
      if (!count) return refuse(" 1 から 100000 までの数");
      options.Count = *count;
    } else if (argument == "--out") {
      options.Folder = value;
    } else {
      const auto seconds = ParseWholeNumber(value, 1, 86400);
      if (!seconds) return refuse(" 1 から 86400 までの秒数");
      options.TimeLimitSeconds = *seconds;
    }
  }
  if (help) return options;
  if (options.Rows == 0 || options.Level == 0 || options.Seed < 0) {
    ReportBadArgument(GenerateProgram, "--size，--level，--seed はどれも必要です");
    return std::nullopt;
  }
  if (!std::filesystem::is_directory(options.Folder)) {
    ReportBadArgument(GenerateProgram, "書き出すフォルダがありません：「" + options.Folder.string() + "」");
    return std::nullopt;
  }
  return options;
}
