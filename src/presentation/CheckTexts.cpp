/*
 * Builds the Japanese texts for a check's answer, with one form for the window, where rooms are
 * marked on the board, and one for a command line, which lists the rooms. It also gives refusals,
 * progress and timing texts. Each solution count maps to one sentence, and refusals describe the
 * board's defect through the topology.
 */
#include "presentation/CheckTexts.h"

#include <cstdio>

#include "presentation/RoomTexts.h"

namespace {

// A command line names at most this many of the rooms two solutions differ in.
constexpr std::size_t ShownDifferences = 10;

std::string OneSolutionText(int level) { return "解は一つです（レベル " + std::to_string(level) + "）"; }

constexpr const char* NoSolutionText = "解がありません";
constexpr const char* NotAProblem = "問題になっていません：";

}  // namespace

std::string NodesText(const TProgress& progress) { return std::to_string(progress.Nodes) + " 通りを調べました"; }

std::string CheckAnswerOnBoard(const TBoardCheck& check) {
  const TCheckResult& result = check.Result;
  switch (result.Count) {
    case TSolutionCount::One: return OneSolutionText(result.Level);
    case TSolutionCount::None: {
      const std::string rooms = RoomList(check.Puzzle, result.Contradiction.Rooms);
      // With no rooms to name, the bare sentence is given rather than empty parentheses.
      if (rooms.empty()) return NoSolutionText;
      return std::string(NoSolutionText) + "：決まりに反した部屋を盤に示しました（" + rooms + "）";
    }
    case TSolutionCount::Several:
      // The window gives only the count of differing rooms, since they are marked on the board.
      return "解が二つ以上あります：二つの解で色の違う " + std::to_string(result.DifferingRooms.size()) +
             " 部屋を盤に示しました";
    case TSolutionCount::Undetermined: return "解の数が決まりませんでした";
    case TSolutionCount::Refused: return NotAProblem + DescribeDefect(check.Puzzle);
  }
  // Reached only for a count outside the listed cases.
  return {};
}

const char* LookAtSolutionText(int k) { return k == 0 ? "一つ目の解を見る" : "二つ目の解を見る"; }

std::string CheckAnswerLine(const TBoardCheck& check) {
  const TCheckResult& result = check.Result;
  switch (result.Count) {
    case TSolutionCount::One: return OneSolutionText(result.Level);
    case TSolutionCount::None: return NoSolutionText;
    case TSolutionCount::Several:
      // At most ShownDifferences rooms are named here.
      return "解が二つ以上あります（違う部屋：" + RoomList(check.Puzzle, result.DifferingRooms, ShownDifferences) + "）";
    case TSolutionCount::Undetermined: return "時間内に決まりませんでした";
    case TSolutionCount::Refused: return RefusalOfNonProblem(check.Puzzle);
  }
  return {};
}

std::string RefusalOfNonProblem(const TProblemTopology& puzzle) {
  // A room too large is the file's fault, so its description stands without the not-a-problem
  // prefix.
  const char* what = FindDefect(puzzle) == TBoardDefect::RoomTooLarge ? "" : NotAProblem;
  return what + DescribeDefect(puzzle);
}

const char* NoSolutionGameText() { return "解が一つに決まらないので，保存ゲームは書き出しません"; }

std::string CheckTimeText(double milliseconds) {
  char time[32];
  // Two decimals are kept: 3.14159 becomes "3.14 ミリ秒".
  std::snprintf(time, sizeof time, "%.2f ミリ秒", milliseconds);
  return time;
}
