// perolanth-generate: new problems with exactly one solution at a chosen level, the
// same for the same size, level and seed, written as problem files.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "cli/CommandLine.h"
#include "cli/GenerateOptions.h"
#include "cli/GenerateStats.h"
#include "cli/ProblemFile.h"
#include "cli/TerminalText.h"
#include "engine/GeneratedName.h"
#include "files/FileNames.h"
#include "presentation/MakingTexts.h"
#include "service/ProblemMaking.h"

namespace {

// Per-problem results are combined with std::max, so one unmade problem leaves 1 as the final
// code.
constexpr int ExitMade = 0;
constexpr int ExitNotMade = 1;
constexpr int BarWidth = 30;

// The %s is filled with LevelsHelp when main prints the usage.
constexpr const char* Usage =
    "使い方: perolanth-generate --size 行x列 --level L --seed N [オプション]\n"
    "解がただ一つの新しい問題を作り，問題ファイルとして書き出します。\n"
    "同じサイズ・レベル・シードからは，いつも同じ問題ができます。\n"
    "\n"
    "  --size 行x列      盤のサイズ（例 17x17，1 から 126 まで）\n"
    "  --level L         レベル 1〜5（下に説明）\n"
    "  --seed N          シード（0 以上の整数）\n"
    "  --count K         シード N から N+K-1 まで K 問作る（既定 1）\n"
    "  --out フォルダ    書き出すフォルダ（既定は今のフォルダ）\n"
    "  --force           すでにあるファイルを上書きする\n"
    "  --time-limit 秒   一問にかける時間の上限，実時間で（既定 120 秒）\n"
    "  --stats           ファイルを書かず，サイズとレベルごとに作った問題の部屋・記号・Ｓ–Ｇ の距離・時間を\n"
    "                    組み込みの見本と並べて表示する（既定は四つのサイズ，レベル 1〜5，シード 1〜20）\n"
    "  --help            この説明を表示する\n"
    "  --version         バージョンを表示する\n"
    "\n"
    "\n%s\n"
    "ファイル名は perolanth-行x列-L レベル-s シード.txt です。\n"
    "終了コード: 0 すべて作れた，1 作れなかった問題がある，2 誤った引数や書き込めないファイル\n";

std::filesystem::path FileFor(const TGenerateOptions& options, int64_t seed) {
  return options.Folder /
         GeneratedFileName(TGenerateRequest{options.Rows, options.Cols, options.Level, static_cast<uint64_t>(seed)});
}

// A bar on the terminal: problems done of all, and the attempt of the one in hand with
// its phase.
void ShowBar(int64_t done, int64_t total, const TProgress& progress) {
  // Finished problems scale to 30 cells: 2 done of 4 gives 30*2/4 = 15 '#' and 15 '-'. The
  // multiply comes first so integer division does not round the share to zero.
  const int filled = static_cast<int>(BarWidth * done / total);
  std::string bar(static_cast<std::size_t>(filled), '#');
  bar.append(static_cast<std::size_t>(BarWidth - filled), '-');
  // \r returns to the start of the line and \033[K erases it, so each update overwrites the
  // previous bar.
  std::fprintf(stderr, "\r\033[K[%s] %lld/%lld  %s", bar.c_str(), static_cast<long long>(done),
               static_cast<long long>(total), BarAttemptText(progress).c_str());
  std::fflush(stderr);
}

// Makes the problems asked for; stops at the first file that cannot be written.
int Generate(const TGenerateOptions& options) {
  // Every target name is checked before any problem is made, so a clash refuses the run without
  // leaving some files already written.
  if (!options.Common.Force) {
    for (int64_t k = 0; k < options.Count; ++k) {
      const std::filesystem::path file = FileFor(options, options.Seed + k);
      if (SomethingAtName(file)) {
        ReportBadArgument(GenerateProgram, ExistingFileRefusal(file));
        return ExitRefused;
      }
    }
  }

  // The bar is drawn only when stderr is a terminal, so redirected output gets no control
  // sequences.
  const bool terminal = ::isatty(STDERR_FILENO) != 0;
  int exitCode = ExitMade;
  for (int64_t k = 0; k < options.Count; ++k) {
    const int64_t seed = options.Seed + k;
    // A fresh control for each problem means the time limit applies to one problem, not to the
    // whole run.
    TEngineControl control;
    control.Budget.MaxTime = std::chrono::seconds(options.Common.TimeLimitSeconds);
    if (terminal) {
      // k is captured by reference, so the bar shows the problems finished before the current one.
      control.Progress = [&](const TProgress& progress) {
        if (progress.Total > 0) ShowBar(k, options.Count, progress);
      };
    }
    const auto begin = std::chrono::steady_clock::now();
    const TGenerateRequest request{options.Rows, options.Cols, options.Level, static_cast<uint64_t>(seed)};
    const TMadeProblem made = MakeProblem(request, control);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    // Clears the bar before the result line so the two do not share a line.
    if (terminal) std::fputs("\r\033[K", stderr);
    const std::filesystem::path file = FileFor(options, seed);
    if (made.Outcome != TGenerateOutcome::Made) {
      std::fprintf(stderr, "%s: %s\n", GenerateProgram, NotMadeLine(request, made, seconds).c_str());
      // continue moves on to the next seed; the unmade problem only raises the exit code.
      exitCode = std::max(exitCode, ExitNotMade);
      continue;
    }
    // A write failure throws out of the loop. RunReportingFailures then reports it and returns 2,
    // and later seeds are not made.
    WriteNewFile(file, made.Text, options.Common.Force);
    std::printf("%s\n", MadeLine(TerminalText(ShownFileName(file)), request, made, seconds).c_str());
    std::fflush(stdout);
  }
  return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  return RunReportingFailures(GenerateProgram, [&] {
    bool help = false;
    const std::optional<TGenerateOptions> options = ParseGenerateOptions(argc, argv, help);
    // help is checked before the parse result, so --help prints the usage and exits 0 even when
    // another argument was refused.
    if (help) {
      std::printf(Usage, LevelsHelp);
      return ExitMade;
    }
    if (!options) return ExitRefused;
    if (options->Common.Version) {
      PrintVersion(GenerateProgram);
      return ExitMade;
    }
    if (options->Stats) {
      PrintGenerationStats(*options, stdout);
      return ExitMade;
    }
    return Generate(*options);
  });
}
