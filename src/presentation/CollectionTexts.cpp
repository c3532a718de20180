/*
 * Turns a problem collection into table text: fixed headers, and a row for each problem with its
 * place, size, level, best time and whether it was solved.
 */
#include "presentation/CollectionTexts.h"

#include "presentation/MakingTexts.h"

namespace {

std::string BestTimeText(const TCollectedProblem& problem) {
  // An unsolved problem shows a dash instead of a time.
  if (!problem.Solved()) return "―";
  // Seconds are padded to two digits: 125 gives 2分05秒, and 600 gives 10分00秒.
  const int32_t seconds = problem.BestSeconds % 60;
  return std::to_string(problem.BestSeconds / 60) + "分" + (seconds < 10 ? "0" : "") + std::to_string(seconds) + "秒";
}

}  // namespace

std::vector<std::string> CollectionHeaders() { return {"名前", "サイズ", "レベル", "最高記録", "解いたか"}; }

std::vector<std::string> CollectionRow(std::size_t k, const TCollectedProblem& problem) {
  return {"問題 " + std::to_string(k + 1), SizeText(problem.Request.Rows, problem.Request.Cols),
          std::to_string(problem.Request.Level), BestTimeText(problem), problem.Solved() ? "解いた" : "まだ"};
}

const char* CollectionMissingText() { return "問題集が見つかりません："; }

const char* CollectionWithoutRecordsText() { return "最高記録を読めないので，記録なしで問題集を開きます\r"; }
