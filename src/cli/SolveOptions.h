#pragma once
// What perolanth-solve was asked to do, read from its command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

constexpr const char* SolveProgram = "perolanth-solve";

struct TSolveOptions {
  bool Grid = false;
  bool Explain = false;
  bool Force = false;
  std::string GameFile{};
  int64_t TimeLimitSeconds = 60;
  std::vector<std::string> Files{};
};

// The options, or nothing after reporting the refused argument on stderr. Sets help
// when --help appears; the files are then not required.
std::optional<TSolveOptions> ParseSolveOptions(int argc, char** argv, bool& help);
