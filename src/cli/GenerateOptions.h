#pragma once
// What perolanth-generate was asked to make, read from its command line.

#include <cstdint>
#include <filesystem>
#include <optional>

#include "cli/CommandLine.h"

constexpr const char* GenerateProgram = "perolanth-generate";

struct TGenerateOptions {
  int Rows = 0;
  int Cols = 0;
  int Level = 0;
  int64_t Seed = -1;
  int64_t Count = 1;
  std::filesystem::path Folder = ".";
  // Figures of what the generator makes instead of files: size and level then narrow
  // the table, seeds run from Seed (1 unless given) for Count (20 unless given).
  bool Stats = false;
  TCommonOptions Common{.TimeLimitSeconds = 120};
};

// The options, or nothing after reporting the refused argument on stderr. Sets help
// when --help appears; size, level, seed and the output folder are then not required,
// nor with --stats.
std::optional<TGenerateOptions> ParseGenerateOptions(int argc, char** argv, bool& help);
