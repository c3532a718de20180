/*
 * Turns perolanth-generate's arguments into TGenerateOptions. Each argument is offered to the
 * shared options first, then matched against the generator's own, and a repeated option's last
 * value wins. After the walk, help or --version returns at once. --stats fills in its seed and
 * count defaults, and a normal run needs a size, level and seed plus an existing output folder.
 */
#include "cli/GenerateOptions.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <string>

#include "board/Lattice.h"
#include "files/FileNames.h"
#include "files/SystemReason.h"
#include "engine/Rules.h"

namespace {

constexpr int64_t StatsSeeds = 20;

bool ParseSize(const std::string& text, TGenerateOptions& options) {
  // Either case of x splits the text: "17x17" gives 17 and 17, while "17x" or "x17" leaves an
  // empty side that ParseWholeNumber refuses.
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  const auto rows = ParseWholeNumber(std::string_view(text).substr(0, x), 1, MaxBoardSize);
  const auto cols = ParseWholeNumber(std::string_view(text).substr(x + 1), 1, MaxBoardSize);
  if (!rows || !cols) return false;
  options.Rows = static_cast<int>(*rows);
  options.Cols = static_cast<int>(*cols);
  return true;
}

// Why the folder cannot take the problems, or nothing when it is a folder.
std::optional<std::string> RefuseOutputFolder(const std::filesystem::path& folder) {
  struct stat info {};
  // A path that exists but is not a folder gets the same message as a missing one. Only a stat
  // failure other than ENOENT reports its system reason.
  if (::stat(folder.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return std::nullopt;
  } else if (errno != ENOENT) {
    return "書き出すフォルダ「" + ShownFileName(folder) + "」を調べられません：" + SystemReason(errno);
  }
  return "書き出すフォルダがありません：「" + ShownFileName(folder) + "」";
}

}  // namespace

std::optional<TGenerateOptions> ParseGenerateOptions(int argc, char** argv, bool& help) {
  TGenerateOptions options;
  TArgumentReader reader(GenerateProgram, argc, argv, help);
  bool countGiven = false;
  while (reader.Next()) {
    const TArgumentRead common = reader.ReadCommonOption(options.Common);
    if (common == TArgumentRead::Refused) return std::nullopt;
    if (common == TArgumentRead::Taken) continue;
    if (!reader.IsOption()) return reader.Refuse("余分な引数です：「" + reader.Argument() + "」");
    if (reader.Is("--size")) {
      const std::optional<std::string> size = reader.Value();
      if (!size) return std::nullopt;
      if (!ParseSize(*size, options)) {
        return reader.RefuseValue(*size, "17x17 のように 1 から " + std::to_string(MaxBoardSize) + " までの行数と列数");
      }
    } else if (reader.Is("--level")) {
      const std::optional<int64_t> level =
          reader.Number(MinLevel, MaxLevel, "1 から " + std::to_string(MaxLevel) + " までのレベル");
      if (!level) return std::nullopt;
      options.Level = static_cast<int>(*level);
    } else if (reader.Is("--seed")) {
      const std::optional<int64_t> seed = reader.Number(0, INT64_MAX, "0 以上の整数");
      if (!seed) return std::nullopt;
      options.Seed = *seed;
    } else if (reader.Is("--count")) {
      const std::optional<int64_t> count = reader.Number(1, 100000, "1 から 100000 までの数");
      if (!count) return std::nullopt;
      options.Count = *count;
      countGiven = true;
    } else if (reader.Is("--stats")) {
      options.Stats = true;
    } else if (reader.Is("--out")) {
      const std::optional<std::string> folder = reader.Value();
      if (!folder) return std::nullopt;
      options.Folder = *folder;
    } else {
      return reader.RefuseUnknownOption();
    }
  }
  // Required values stay unchecked here because help and the version ask for nothing else.
  if (help || options.Common.Version) return options;
  // With --stats nothing is required, and the output folder is left unchecked since no file is
  // written.
  if (options.Stats) {
    if (options.Seed < 0) options.Seed = 1;
    if (!countGiven) options.Count = StatsSeeds;
    return options;
  }
  // Zero rows, zero level and a negative seed are the struct's defaults, so each one means the
  // option was never given.
  if (options.Rows == 0 || options.Level == 0 || options.Seed < 0) {
    return reader.Refuse("--size，--level，--seed はどれも必要です");
  }
  if (const std::optional<std::string> refusal = RefuseOutputFolder(options.Folder)) return reader.Refuse(*refusal);
  return options;
}
