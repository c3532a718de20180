// The engine's speed on the committed problems: the uniqueness answer with the level
// for every problem of the corpus (made by the engine's generator), of the
// independent set (made by bench/engine/IndependentMaker, another layout model) and
// of the oracle-filtered set (that layout, symbols dropped by the SAT oracle's
// verdict alone), the slowest of each group (size and level) of each, open boards of
// many solutions (the check, --explain and a hint at the start), generation per size
// and level over several seeds, and the memory a 126 x 126 board takes.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "OpenBoards.h"
#include "SamplePuzzle.h"
#include "ThreadTime.h"
#include "cli/ProblemFile.h"
#include "engine/BoardAdapter.h"
#include "engine/Engine.h"
#include "engine/Generator.h"

namespace {

// The answer (none, one, two or more) with the level that comes with one, within ten
// seconds ("other" past them).
void CheckUniqueness(benchmark::State& state, const TProblemTopology& puzzle) {
  TEngineControl control;
  control.Budget.MaxTime = std::chrono::seconds(10);
  TCheckResult result;
  for (auto _ : state) {
    result = CheckPuzzle(puzzle, control);
    benchmark::DoNotOptimize(result.Count);
  }
  state.SetLabel(result.Count == TSolutionCount::None      ? "none"
                 : result.Count == TSolutionCount::One     ? "one"
                 : result.Count == TSolutionCount::Several ? "two or more"
                                                           : "other");
  state.counters["level"] = result.Level;
}

// What --explain and a hint at the start of the game wait for, within ten seconds.
void ExplainOpenBoard(benchmark::State& state, const TProblemTopology& puzzle) {
  TEngineControl control;
  control.Budget.MaxTime = std::chrono::seconds(10);
  for (auto _ : state) benchmark::DoNotOptimize(ExplainPuzzle(puzzle, control).Steps.size());
}

void HintOnOpenBoard(benchmark::State& state, const TProblemTopology& puzzle) {
  TEngineControl control;
  control.Budget.MaxTime = std::chrono::seconds(10);
  const std::vector<uint8_t> painting(static_cast<std::size_t>(puzzle.RoomCount()) + 1, ColorEmpty);
  THint hint;
  for (auto _ : state) {
    hint = FindHint(puzzle, painting, control);
    benchmark::DoNotOptimize(hint.Kind);
  }
  state.SetLabel(hint.Kind == THintKind::Undetermined ? "out of time"
                 : hint.Kind == THintKind::NoStep     ? "no step"
                                                      : "step or other answer");
}

struct TNamedPuzzle {
  std::string Name;
  TProblemTopology Puzzle;
};

// One check of each problem of a group per iteration; the slowest one's processor time
// and name.
void SlowestOfGroup(benchmark::State& state, const std::vector<const TNamedPuzzle*>& group) {
  TEngineControl control;
  control.Budget.MaxTime = std::chrono::seconds(10);
  double slowest = 0;
  std::string slowestName;
  int undecided = 0;
  for (auto _ : state) {
    for (const TNamedPuzzle* problem : group) {
      const double begin = ThreadMilliseconds();
      const TCheckResult result = CheckPuzzle(problem->Puzzle, control);
      const double milliseconds = ThreadMilliseconds() - begin;
      undecided += result.Count == TSolutionCount::Undetermined;
      if (milliseconds > slowest) {
        slowest = milliseconds;
        slowestName = problem->Name;
      }
    }
  }
  state.counters["slowest_ms"] = slowest;
  state.counters["undecided"] = undecided;
  state.SetLabel(slowestName);
}

// The group of a problem: its name without the seed.
std::string GroupOf(const std::string& name) { return name.substr(0, name.rfind("-s")); }

std::vector<std::filesystem::path> SortedFiles(const char* folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

void Generate(benchmark::State& state, int rows, int cols, int level) {
  TEngineControl control;
  control.Budget.MaxTime = std::chrono::seconds(30);
  TGenerateOutcome outcome = TGenerateOutcome::CouldNot;
  for (auto _ : state) {
    outcome = GeneratePuzzle(TGenerateRequest{rows, cols, level, static_cast<uint64_t>(state.range(0))}, control).Outcome;
  }
  state.SetLabel(outcome == TGenerateOutcome::Made ? "made" : outcome == TGenerateOutcome::OutOfBudget ? "out of time" : "could not");
}

// The largest board: generation at level 2 and a check, with the peak resident size
// of the whole process so far: what the 126 x 126 board takes when it runs alone
// (--benchmark_filter=Largest), else the most any benchmark before it took.
void LargestBoard(benchmark::State& state) {
  for (auto _ : state) {
    const TGenerated made = GeneratePuzzle(TGenerateRequest{126, 126, 2, 1}, TEngineControl{});
    benchmark::DoNotOptimize(CheckPuzzle(made.Puzzle, TEngineControl{}).Count);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

const std::vector<std::pair<int, int>> Presets = {{10, 10}, {17, 17}, {31, 45}, {50, 64}};

int RegisterAll() {
  static const TProblemTopology sample = SamplePuzzle();
  benchmark::RegisterBenchmark("Unique/sample", CheckUniqueness, sample)->Unit(benchmark::kMillisecond);

  static std::vector<std::unique_ptr<TNamedPuzzle>> problems;
  static std::map<std::string, std::vector<const TNamedPuzzle*>> groups;
  for (const char* folder : {PEROLANTH_ENGINE_CORPUS, PEROLANTH_INDEPENDENT_PROBLEMS, PEROLANTH_ORACLE_PROBLEMS}) {
    for (const auto& file : SortedFiles(folder)) {
      std::unique_ptr<TBoard> board = ReadProblemFile(file);
      problems.push_back(std::make_unique<TNamedPuzzle>(TNamedPuzzle{file.stem().string(), ReadPuzzle(*board)}));
      benchmark::RegisterBenchmark(("Unique/" + problems.back()->Name).c_str(), CheckUniqueness,
                                   problems.back()->Puzzle)
          ->Unit(benchmark::kMillisecond);
      groups[GroupOf(problems.back()->Name)].push_back(problems.back().get());
    }
  }
  for (const auto& [group, members] : groups) {
    benchmark::RegisterBenchmark(("Slowest/" + group).c_str(), SlowestOfGroup, members)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
  struct TOpenRow {
    const char* Name;
    int Size;
    TOpenRooms Rooms;
    TOpenSymbols Symbols;
  };
  static const TOpenRow openRows[] = {
      {"cells-corners/32", 32, TOpenRooms::Cells, TOpenSymbols::Corners},
      {"cells-corners/64", 64, TOpenRooms::Cells, TOpenSymbols::Corners},
      {"cells-corners/126", 126, TOpenRooms::Cells, TOpenSymbols::Corners},
      {"cells-middle/126", 126, TOpenRooms::Cells, TOpenSymbols::Middle},
      {"cells-circles-triangles/64", 64, TOpenRooms::Cells, TOpenSymbols::CornersCirclesTriangles},
      {"cells-circles-triangles/126", 126, TOpenRooms::Cells, TOpenSymbols::CornersCirclesTriangles},
      {"bricks-corners/126", 126, TOpenRooms::Bricks, TOpenSymbols::Corners},
      {"bricks-middle/126", 126, TOpenRooms::Bricks, TOpenSymbols::Middle},
  };
  static std::vector<TProblemTopology> openBoards;
  openBoards.reserve(std::size(openRows));
  for (const TOpenRow& row : openRows) {
    openBoards.push_back(OpenBoard(row.Size, row.Rooms, row.Symbols));
    benchmark::RegisterBenchmark((std::string("Open/") + row.Name).c_str(), CheckUniqueness, openBoards.back())
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("OpenExplain/") + row.Name).c_str(), ExplainOpenBoard, openBoards.back())
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("OpenHint/") + row.Name).c_str(), HintOnOpenBoard, openBoards.back())
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
  for (const auto& [rows, cols] : Presets) {
    for (int level = 1; level <= 5; ++level) {
      const std::string name = "Generate/" + std::to_string(rows) + "x" + std::to_string(cols) + "/L" + std::to_string(level);
      benchmark::RegisterBenchmark(name.c_str(), Generate, rows, cols, level)
          ->DenseRange(1, rows * cols > 1000 ? 3 : 5)
          ->Iterations(1)
          ->Unit(benchmark::kSecond);
    }
  }
  benchmark::RegisterBenchmark("Largest/126x126", LargestBoard)->Iterations(1)->Unit(benchmark::kSecond);
  return 0;
}

const int Registered = RegisterAll();

}  // namespace
