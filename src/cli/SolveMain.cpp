// perolanth-solve: for each problem file, how many solutions it has (none, one, two or
// more), its level and the time taken; optionally the painting, the deduction steps,
// or the solution as a saved game.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/UserError.h"
#include "cli/CommandLine.h"
#include "cli/PaintingGrid.h"
#include "cli/ProblemFile.h"
#include "cli/SavedGame.h"
#include "cli/SolveOptions.h"
#include "cli/TerminalText.h"
#include "engine/Engine.h"
#include "files/FileNames.h"
#include "presentation/CheckTexts.h"
#include "presentation/HintTexts.h"
#include "service/BoardCheck.h"
#include "service/SolutionPicture.h"

namespace {

constexpr int ExitUnique = 0;
constexpr int ExitNotUnique = 1;

constexpr const char* Usage =
    "使い方: perolanth-solve [オプション] ファイル...\n"
    "       perolanth-solve --hint 保存ゲーム...\n"
    "問題ファイルごとに，解の数（なし・一つ・二つ以上），レベル（1〜5），かかった時間を表示します。\n"
    "\n"
    "  --grid            解の塗り方を R（道）と B（藪）の行で表示する\n"
    "  --explain         解き方の手順を，決め手の規則とともに表示する\n"
    "  --game 出力       解を保存ゲームとして書き出す（ファイル一つのときだけ）\n"
    "  --hint            保存ゲームの塗り方から次の一手を表示する（--grid，--explain，--game とは使えない）\n"
    "  --force           すでにあるファイルを上書きする\n"
    "  --time-limit 秒   一つの問題にかける時間の上限，実時間で（既定 60 秒）\n"
    "  --help            この説明を表示する\n"
    "  --version         バージョンを表示する\n"
    "\n"
    "\n%s\n"
    "終了コード: 0 すべて解が一つ（--hint では次の一手か完成），1 解がないか二つ以上（または時間内に決まらない，\n"
    "--hint では塗り方が決まりに反しているか一手では決まらない），\n"
    "2 読めないファイル，問題になっていない盤（Ｓ・Ｇがない，二つある，記号の部屋だけでループになる）や誤った引数\n";

// A board that is not a problem is refused like a file that cannot be read; a room
// too large is a fault of the file, the others of the board.
void RefuseNonProblem(const std::filesystem::path& file, const TProblemTopology& puzzle) {
  if (FindDefect(puzzle) == TBoardDefect::None) return;
  throw TUserError(ShownFileName(file) + "：" + RefusalOfNonProblem(puzzle));
}

TEngineControl ControlFor(const TSolveOptions& options) {
  TEngineControl control;
  control.Budget.MaxTime = std::chrono::seconds(options.Common.TimeLimitSeconds);
  return control;
}

// The next step for the painting of one saved game; returns its exit code.
int HintFile(const std::filesystem::path& file, const TSolveOptions& options) {
  const TSavedPainting saved = ReadSavedPainting(file);
  RefuseNonProblem(file, saved.Puzzle);
  const THint hint = FindHint(saved.Puzzle, saved.Painting, ControlFor(options));
  std::printf("%s：%s\n", TerminalText(ShownFileName(file)).c_str(), DescribeHint(saved.Puzzle, hint).c_str());
  return hint.Kind == THintKind::Step || hint.Kind == THintKind::Complete ? ExitUnique : ExitNotUnique;
}

// Solves one file and prints what was asked; returns its exit code.
int SolveFile(const std::filesystem::path& file, const TSolveOptions& options) {
  const std::unique_ptr<TBoard> board = ReadProblemFile(file);
  const TEngineControl control = ControlFor(options);
  const auto begin = std::chrono::steady_clock::now();
  const TBoardCheck check = CheckBoard(*board, control);
  const TProblemTopology& puzzle = check.Puzzle;
  const TCheckResult& result = check.Result;
  RefuseNonProblem(file, puzzle);
  const double milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
  std::printf("%s：%s  %s\n", TerminalText(ShownFileName(file)).c_str(), CheckAnswerLine(check).c_str(),
              CheckTimeText(milliseconds).c_str());

  if (options.Grid && !result.Solution.empty()) std::fputs(FormatPaintingGrid(puzzle, result.Solution).c_str(), stdout);
  if (options.Explain && result.Count != TSolutionCount::Refused) {
    const TExplanation explanation = ExplainPuzzle(puzzle, control);
    int number = 0;
    for (const TDeduction& step : explanation.Steps) {
      if (step.Rule == TRule::Symbol) continue;
      std::printf("%5d. %s\n", ++number, DescribeStep(puzzle, step).c_str());
    }
    if (explanation.Contradicted) {
      std::printf("       %s\n", DescribeContradiction(puzzle, explanation.Contradiction).c_str());
    } else if (!explanation.Complete) {
      std::printf("       %s\n", ExplanationStopsText());
    }
  }
  if (!options.GameFile.empty()) {
    if (result.Count == TSolutionCount::One) {
      WriteNewFile(options.GameFile, FormatSolutionGame(*board, result.Solution), options.Common.Force);
    } else {
      std::fprintf(stderr, "%s: %s：%s\n", SolveProgram, TerminalText(ShownFileName(file)).c_str(),
                   NoSolutionGameText());
    }
  }
  return result.Count == TSolutionCount::One ? ExitUnique : ExitNotUnique;
}

}  // namespace

int main(int argc, char** argv) {
  return RunReportingFailures(SolveProgram, [&] {
    bool help = false;
    const std::optional<TSolveOptions> options = ParseSolveOptions(argc, argv, help);
    if (help) {
      std::printf(Usage, LevelsHelp);
      return ExitUnique;
    }
    if (!options) return ExitRefused;
    if (options->Common.Version) {
      PrintVersion(SolveProgram);
      return ExitUnique;
    }
    int exitCode = ExitUnique;
    // One file that cannot be read or solved does not stop the others.
    for (const std::string& file : options->Files) {
      exitCode = std::max(exitCode, RunReportingFailures(SolveProgram, [&] {
        return options->Hint ? HintFile(file, *options) : SolveFile(file, *options);
      }));
    }
    return exitCode;
  });
}
