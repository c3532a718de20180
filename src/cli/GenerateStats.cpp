/*
 * Makes problems for each chosen size and level over a run of seeds and measures each made
 * problem's layout. It prints one table row per size and level beneath a row for the built-in
 * sample. TSummary collects the attempts, the made problems' figures and every attempt's time.
 * PrintLine reduces a summary to averages, medians, extremes and percentages. Each attempt gets
 * its own time limit, so a run can take up to that limit times the number of attempts.
 */
#include "cli/GenerateStats.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "board/Board.h"
#include "engine/BoardAdapter.h"
#include "engine/Deduce.h"
#include "engine/LayoutFigures.h"
#include "files/ProblemText.h"
#include "files/SampleProblem.h"
#include "service/ProblemMaking.h"

namespace {

struct TSize {
  int Rows;
  int Cols;
};

// The figures of several problems of one size and level.
struct TSummary {
  int Asked = 0;
  int Made = 0;
  std::vector<TLayoutFigures> Problems;
  std::vector<double> Seconds;
};

// Takes its copy by value so it can sort it. For an even count it picks the upper middle, so
// {1,2,3,4} gives 3; an empty list gives 0.
int Median(std::vector<int> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

template <class TValue>
std::vector<int> Each(const TSummary& summary, TValue value) {
  std::vector<int> values;
  for (const TLayoutFigures& figures : summary.Problems) values.push_back(value(figures));
  return values;
}

// A zero whole gives 0 rather than dividing by zero.
double Percent(int part, int whole) { return whole > 0 ? 100.0 * part / whole : 0.0; }

void PrintHeader(std::FILE* out) {
  std::fputs("サイズ  レベル   作れた  部屋数  平均  最大  5マス以上  1マス   ○   △  ○+△(中央値/最大)  Ｓ–Ｇ(最小)"
             "  Ｓ・Ｇ縁  △三つ並び  秒(平均/最大)\n",
             out);
}

void PrintLine(std::FILE* out, const std::string& size, const std::string& level, const TSummary& summary) {
  int rooms = 0;
  int cells = 0;
  int fiveOrMore = 0;
  int single = 0;
  int largest = 0;
  int lines = 0;
  int onBorder = 0;
  for (const TLayoutFigures& figures : summary.Problems) {
    onBorder += figures.EndsOnBorder;
    rooms += figures.Rooms;
    cells += figures.Cells;
    fiveOrMore += figures.RoomsOfFiveOrMore;
    single += figures.SingleCellRooms;
    largest = std::max(largest, figures.LargestRoom);
    lines += figures.TriangleLines;
  }
  // Averages of layout figures divide by the problems made, while the times cover every attempt,
  // made or not.
  const int made = static_cast<int>(summary.Problems.size());
  const std::vector<int> symbols = Each(summary, [](const TLayoutFigures& f) { return f.Circles + f.Triangles; });
  const std::vector<int> distances = Each(summary, [](const TLayoutFigures& f) { return f.StartGoalDistance; });
  double total = 0;
  double slowest = 0;
  for (const double seconds : summary.Seconds) {
    total += seconds;
    slowest = std::max(slowest, seconds);
  }
  // Average room size is cells over rooms, e.g. 289 cells in 60 rooms gives 4.82. The border share
  // counts two ends per problem, out of 2*made.
  std::fprintf(out, "%-7s %-6s %3d/%-3d  %6.1f  %4.2f  %4d  %8.1f%%  %4.1f%%  %3d %3d  %6d / %-6d  %10d  %7.0f%%  %10d  %6.2f / %.2f\n",
               size.c_str(), level.c_str(), summary.Made, summary.Asked, made > 0 ? static_cast<double>(rooms) / made : 0.0,
               rooms > 0 ? static_cast<double>(cells) / rooms : 0.0, largest, Percent(fiveOrMore, rooms),
               Percent(single, rooms), Median(Each(summary, [](const TLayoutFigures& f) { return f.Circles; })),
               Median(Each(summary, [](const TLayoutFigures& f) { return f.Triangles; })), Median(symbols),
               symbols.empty() ? 0 : *std::max_element(symbols.begin(), symbols.end()),
               distances.empty() ? 0 : *std::min_element(distances.begin(), distances.end()), Percent(onBorder, 2 * made),
               lines,
               summary.Seconds.empty() ? 0.0 : total / static_cast<double>(summary.Seconds.size()), slowest);
  std::fflush(out);
}

TSummary SampleSummary() {
  auto board = std::make_unique<TBoard>();
  TProblemText<TBoard> sample{*board};
  TSummary summary;
  summary.Asked = 1;
  // ParseProblemText returns an error when it fails; the sample row then shows 0 made of 1, with
  // zero figures.
  if (ParseProblemText(SampleProblem(), false, sample)) return summary;
  summary.Made = 1;
  summary.Problems.push_back(MeasureLayout(ReadPuzzle(*board)));
  return summary;
}

}  // namespace

void PrintGenerationStats(const TGenerateOptions& options, std::FILE* out) {
  std::vector<TSize> sizes;
  // A positive Rows means --size was given; otherwise every size preset is run.
  if (options.Rows > 0) {
    sizes.push_back({options.Rows, options.Cols});
  } else {
    for (const TSizePreset& preset : SizePresets) sizes.push_back({preset.RowCount, preset.ColCount});
  }
  // Level 0 means no level was given, so all levels from 1 to MaxLevel are covered.
  const int firstLevel = options.Level > 0 ? options.Level : 1;
  const int lastLevel = options.Level > 0 ? options.Level : MaxLevel;

  PrintHeader(out);
  PrintLine(out, "17x17", "見本", SampleSummary());
  for (const TSize& size : sizes) {
    const std::string sizeText = std::to_string(size.Rows) + "x" + std::to_string(size.Cols);
    for (int level = firstLevel; level <= lastLevel; ++level) {
      TSummary summary;
      for (int64_t k = 0; k < options.Count; ++k) {
        TEngineControl control;
        control.Budget.MaxTime = std::chrono::seconds(options.Common.TimeLimitSeconds);
        const auto begin = std::chrono::steady_clock::now();
        // Seeds run from Seed to Seed+Count-1 for each size and level, so every row uses the same
        // seeds.
        const TMadeProblem made = MakeProblem(
            TGenerateRequest{size.Rows, size.Cols, level, static_cast<uint64_t>(options.Seed + k)}, control);
        summary.Seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        ++summary.Asked;
        if (made.Outcome != TGenerateOutcome::Made) continue;
        ++summary.Made;
        summary.Problems.push_back(MeasureLayout(made.Puzzle));
      }
      PrintLine(out, sizeText, std::to_string(level), summary);
    }
  }
}
