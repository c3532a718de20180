// Writes the oracle-filtered set: boards of the independent layout with rooms of
// mostly two or three cells, whose symbols are dropped in random order while the SAT
// oracle, not the engine, finds no solution but the grown one. Of the first
// CANDIDATES seeds the KEEP that the engine finds hardest are written: those it
// cannot decide within 20 seconds first, then by highest level and longest time.
// Every candidate is listed with its figures; a board the engine answers otherwise
// than the oracle is a finding.
//   make_oracle_problems FOLDER ROWSxCOLS CANDIDATES KEEP

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "IndependentMaker.h"
#include "SatOracle.h"
#include "ThreadTime.h"
#include "engine/BoardAdapter.h"
#include "engine/Engine.h"
#include "files/SafeFile.h"

namespace {

struct TCandidate {
  uint64_t Seed = 0;
  TProblemTopology Puzzle;
  bool Decided = false;
  int Level = 0;
  double Milliseconds = 0;
};

// The layout's problem with ○ and △ dropped while the oracle finds no other solution;
// nothing when the layout, all symbols kept, has another already.
std::optional<TProblemTopology> DropSymbols(const TIndependentLayout& layout, uint64_t seed) {
  const TProblemTopology& full = layout.Puzzle;
  TSatOracle oracle(full);
  oracle.Exclude(layout.Shades);
  if (oracle.FindSolution()) return std::nullopt;
  std::vector<int32_t> symbols;
  for (int cell = 0; cell < full.CellCount(); ++cell) {
    if (full.CellSymbol[cell] == MarkCircle || full.CellSymbol[cell] == MarkTriangle) symbols.push_back(cell);
  }
  std::mt19937_64 random(seed);
  std::shuffle(symbols.begin(), symbols.end(), random);
  std::vector<int32_t> leftOut;
  for (const int32_t cell : symbols) {
    leftOut.push_back(cell);
    if (oracle.FindSolution(leftOut)) leftOut.pop_back();
  }
  std::vector<TMark> kept = full.CellSymbol;
  for (const int32_t cell : leftOut) kept[cell] = MarkNone;
  return BuildTopology(full.Rows, full.Cols, full.CellRoom, std::move(kept));
}

}  // namespace

int main(int argc, char** argv) {
  int rows = 0;
  int cols = 0;
  if (argc != 5 || std::sscanf(argv[2], "%dx%d", &rows, &cols) != 2) {
    std::fprintf(stderr, "usage: make_oracle_problems FOLDER ROWSxCOLS CANDIDATES KEEP\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const int candidates = std::stoi(argv[3]);
  const std::size_t keep = std::stoul(argv[4]);
  TEngineControl control;
  control.Budget.MaxTime = std::chrono::seconds(20);
  std::vector<TCandidate> hardest;
  for (uint64_t seed = 1; seed <= static_cast<uint64_t>(candidates); ++seed) {
    const std::optional<TIndependentLayout> layout =
        MakeIndependentLayout(TIndependentRequest{rows, cols, 5, -1, seed, TRoomSizes::MostlyTwoOrThree});
    if (!layout) continue;
    const auto dropBegin = std::chrono::steady_clock::now();
    std::optional<TProblemTopology> puzzle = DropSymbols(*layout, seed);
    const double dropSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - dropBegin).count();
    if (!puzzle) {
      std::printf("seed %llu: the layout has another solution\n", static_cast<unsigned long long>(seed));
      continue;
    }
    const double begin = ThreadMilliseconds();
    const TCheckResult result = CheckPuzzle(*puzzle, control);
    const double milliseconds = ThreadMilliseconds() - begin;
    std::printf("seed %llu: %zu symbols, oracle %.1f s, engine %s level %d in %.0f ms\n",
                static_cast<unsigned long long>(seed), puzzle->CircleCells.size() + puzzle->TriangleCells.size(),
                dropSeconds,
                result.Count == TSolutionCount::One            ? "one"
                : result.Count == TSolutionCount::Undetermined ? "undecided"
                                                               : "NOT ONE, unlike the oracle,",
                result.Level, milliseconds);
    std::fflush(stdout);
    if (result.Count != TSolutionCount::One && result.Count != TSolutionCount::Undetermined) continue;
    hardest.push_back({seed, std::move(*puzzle), result.Count == TSolutionCount::One, result.Level, milliseconds});
  }
  std::sort(hardest.begin(), hardest.end(), [](const TCandidate& a, const TCandidate& b) {
    if (a.Decided != b.Decided) return !a.Decided;
    return a.Level != b.Level ? a.Level > b.Level : a.Milliseconds > b.Milliseconds;
  });
  hardest.resize(std::min(hardest.size(), keep));
  for (const TCandidate& candidate : hardest) {
    const std::string name = "oracle-" + std::to_string(rows) + "x" + std::to_string(cols) + "-s" + std::to_string(candidate.Seed) + ".txt";
    WriteFileSafely(folder / name, FormatPuzzleText(candidate.Puzzle));
    std::printf("%s: %s, level %d, %.0f ms\n", name.c_str(), candidate.Decided ? "decided" : "undecided", candidate.Level,
                candidate.Milliseconds);
  }
  return 0;
}
