/*
 * Turns the generator's progress and outcome into the Japanese texts of the window and of
 * perolanth-generate. The progress texts build on one another: PhaseName gives the bare phase,
 * PhaseText adds how far it got, and AttemptAndPhaseText and BarAttemptText put the attempt number
 * in front. The result lines take the request, the made problem and the elapsed seconds as the
 * caller measured them.
 */
#include "presentation/MakingTexts.h"

#include <cstdio>

namespace {

// Two decimal places, so 1.234 reads "1.23 秒".
std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f 秒", seconds);
  return text;
}

}  // namespace

const char* PhaseName(TGenerationPhase phase) {
  switch (phase) {
    case TGenerationPhase::None: return "";
    case TGenerationPhase::Layout: return "部屋割り";
    case TGenerationPhase::Reduction: return "記号を減らす";
    case TGenerationPhase::Grading: return "レベルの確認";
  }
  // A phase value outside the listed enumerators falls through to the empty name.
  return "";
}

std::string PhaseText(const TProgress& progress) {
  std::string text = PhaseName(progress.Phase);
  // The count is added only while the phase has a total: Reduction with PhaseDone 3 and PhaseTotal
  // 12 gives "記号を減らす 3/12", and a total of 0 leaves the bare name.
  if (progress.PhaseTotal > 0) text += " " + std::to_string(progress.PhaseDone) + "/" + std::to_string(progress.PhaseTotal);
  return text;
}

// The attempt in hand is Done + 1, so a Done of 3 reads "4 回目の試み".
std::string AttemptText(const TProgress& progress) { return std::to_string(progress.Done + 1) + " 回目の試み"; }

std::string AttemptAndPhaseText(const TProgress& progress) {
  // The "：" is added only when there is a phase; phase None has an empty name, so only the attempt
  // is left.
  return AttemptText(progress) + (progress.Phase != TGenerationPhase::None ? "：" : "") + PhaseText(progress);
}

std::string SizeText(int rows, int cols) { return std::to_string(rows) + "×" + std::to_string(cols); }

std::string NotMadeForSeedText(uint64_t seed) {
  return "このサイズとレベルでは問題を作れませんでした（シード " + std::to_string(seed) + "）";
}

std::string PuzzleNotMadeText(const TGenerateRequest& request) {
  return "パズルを作れませんでした（" + SizeText(request.Rows, request.Cols) + "，レベル " +
         std::to_string(request.Level) + "，シード " + std::to_string(request.Seed) + "）";
}

const char* PuzzleWrittenText() { return "新しいパズルを書き込みました："; }

std::string MadeLine(const std::string& shownFile, const TGenerateRequest& request, const TMadeProblem& made,
                     double seconds) {
  // The ○ and △ counts are those of the made puzzle as it stands after making.
  return shownFile + "：レベル " + std::to_string(request.Level) + "，○ " +
         std::to_string(made.Puzzle.CircleCells.size()) + "，△ " + std::to_string(made.Puzzle.TriangleCells.size()) +
         "，試行 " + std::to_string(made.Attempts) + " 回，" + Seconds(seconds);
}

std::string NotMadeLine(const TGenerateRequest& request, const TMadeProblem& made, double seconds) {
  // Only an OutOfBudget outcome puts 時間内に before the level; any other outcome leaves the sentence
  // without it.
  return "シード " + std::to_string(request.Seed) + " では" +
         (made.Outcome == TGenerateOutcome::OutOfBudget ? "時間内に" : "") + "レベル " + std::to_string(request.Level) +
         " の問題を作れませんでした（試行 " + std::to_string(made.Attempts) + " 回，" + Seconds(seconds) + "）";
}

std::string BarAttemptText(const TProgress& progress) {
  return "試行 " + std::to_string(progress.Done + 1) + "  " + PhaseText(progress);
}
