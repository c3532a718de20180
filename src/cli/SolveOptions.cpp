/*
 * Reads the solver's command line into TSolveOptions one argument at a time, letting the shared
 * reader try the common options before the solver's own. It checks how the options combine only
 * after every argument is read. A refused argument yields nullopt.
 */
#include "cli/SolveOptions.h"

std::optional<TSolveOptions> ParseSolveOptions(int argc, char** argv, bool& help) {
  TSolveOptions options;
  TArgumentReader reader(SolveProgram, argc, argv, help);
  while (reader.Next()) {
    const TArgumentRead common = reader.ReadCommonOption(options.Common);
    // A refused common option ends parsing at once; a taken one skips the solver's own options for
    // this argument.
    if (common == TArgumentRead::Refused) return std::nullopt;
    if (common == TArgumentRead::Taken) continue;
    if (reader.Is("--grid")) {
      options.Grid = true;
    } else if (reader.Is("--explain")) {
      options.Explain = true;
    } else if (reader.Is("--hint")) {
      options.Hint = true;
    } else if (reader.Is("--game")) {
      std::optional<std::string> file = reader.Value();
      if (!file) return std::nullopt;
      options.GameFile = std::move(*file);
    } else if (reader.IsOption()) {
      return reader.RefuseUnknownOption();
    } else {
      options.Files.push_back(reader.Argument());
    }
  }
  // With help or the version asked for, no file is required and the checks on combinations are
  // skipped.
  if (help || options.Common.Version) return options;
  if (options.Files.empty()) return reader.Refuse("問題ファイルを指定してください");
  if (options.Hint && (options.Grid || options.Explain || !options.GameFile.empty())) {
    return reader.Refuse("--hint は --grid，--explain，--game と一緒には使えません");
  }
  // For example, two files with --game are refused, while one file with --game passes.
  if (!options.GameFile.empty() && options.Files.size() != 1) {
    return reader.Refuse("--game は問題ファイルが一つのときだけ使えます");
  }
  return options;
}
