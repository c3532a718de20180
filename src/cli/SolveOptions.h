#pragma once
// What perolanth-solve was asked to do, read from its command line.

#include <optional>
#include <string>
#include <vector>

#include "cli/CommandLine.h"

constexpr const char* SolveProgram = "perolanth-solve";

struct TSolveOptions {
  bool Grid = false;
  bool Explain = false;
  bool Hint = false;  // the files are saved games: the next step for each painting
  std::string GameFile{};
  std::vector<std::string> Files{};
  TCommonOptions Common{.TimeLimitSeconds = 60};
};

// The options, or nothing after reporting the refused argument on stderr. Sets help
// when --help appears; the files are then not required.
std::optional<TSolveOptions> ParseSolveOptions(int argc, char** argv, bool& help);
