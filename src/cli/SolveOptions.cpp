#include "cli/SolveOptions.h"

#include "cli/CommandLine.h"

std::optional<TSolveOptions> ParseSolveOptions(int argc, char** argv, bool& help) {
  TSolveOptions options;
  for (int k = 1; k < argc; ++k) {
    const std::string argument = argv[k];
    auto value = [&]() -> std::optional<std::string> {
      if (k + 1 >= argc) {
        ReportBadArgument(SolveProgram, argument + " の後に値がありません");
        return std::nullopt;
      }
      return std::string(argv[++k]);
    };
    if (argument == "--help") {
      help = true;
    } else if (argument == "--grid") {
      options.Grid = true;
    } else if (argument == "--explain") {
      options.Explain = true;
    } else if (argument == "--force") {
      options.Force = true;
    } else if (argument == "--game") {
      const auto file = value();
      if (!file) return std::nullopt;
      options.GameFile = *file;
    } else if (argument == "--time-limit") {
      const auto text = value();
      if (!text) return std::nullopt;
      const auto seconds = ParseWholeNumber(*text, 1, 86400);
      if (!seconds) {
        ReportBadArgument(SolveProgram, "--time-limit には 1 から 86400 までの秒数を書きます：「" + *text + "」");
        return std::nullopt;
      }
      options.TimeLimitSeconds = *seconds;
    } else if (argument.size() > 1 && argument[0] == '-') {
      ReportBadArgument(SolveProgram, "知らないオプションです：「" + argument + "」");
      return std::nullopt;
    } else {
      options.Files.push_back(argument);
    }
  }
  if (help) return options;
  if (options.Files.empty()) {
    ReportBadArgument(SolveProgram, "問題ファイルを指定してください");
    return std::nullopt;
  }
  if (!options.GameFile.empty() && options.Files.size() != 1) {
    ReportBadArgument(SolveProgram, "--game は問題ファイルが一つのときだけ使えます");
    return std::nullopt;
  }
  return options;
}
