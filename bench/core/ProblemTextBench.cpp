/*
 * Times writing and reading the maze board's problem text, once without and once with a saved game
 * (argument withGame 0 or 1). The parse benchmark formats the text once before its loop. Each
 * iteration then splits the text into lines and parses it into a new problem over one reused
 * target board. Both benchmarks report throughput as whole-text bytes per iteration.
 */
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "MazeBoard.h"
#include "files/ProblemText.h"

namespace {

// One logged move per room of the maze, as a finished game would have.
std::optional<TSavedGame> MazeGame(TBoard& board, bool withGame) {
  if (!withGame) return std::nullopt;
  // Fills Rooms and RoomCount, which the loop below reads; rooms are numbered from 1 to RoomCount.
  board.AnalyzeRooms();
  TSavedGame game{3599, {}};
  for (int n = 1; n <= board.RoomCount; ++n) {
    // Each move clicks the room's first cell, with button n % 2, so rooms alternate between
    // buttons 1 and 0.
    game.Moves.push_back({board.Rooms[n].FirstRow, board.Rooms[n].FirstCol, static_cast<uint8_t>(n % 2)});
  }
  return game;
}

void BM_ParseProblemText126(benchmark::State& state) {
  auto board = MakeMazeBoard();
  const bool withGame = state.range(0) != 0;
  const std::string text = FormatProblemText({*board, MazeGame(*board, withGame)});
  auto target = std::make_unique<TBoard>();
  for (auto _ : state) {
    const TTextLines lines = TTextLines::FromText(text);
    TProblemText<TBoard> problem{*target};
    auto error = ParseProblemText(lines, withGame, problem);
    // A parse error fails the run with its reason but does not stop the loop.
    if (error) state.SkipWithError(error->Reason.c_str());
    benchmark::DoNotOptimize(problem.Game);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseProblemText126)->Arg(0)->Arg(1)->ArgName("withGame")->Unit(benchmark::kMicrosecond);

void BM_FormatProblemText126(benchmark::State& state) {
  auto board = MakeMazeBoard();
  const TProblemText<const TBoard> problem{*board, MazeGame(*board, state.range(0) != 0)};
  std::size_t size = 0;
  for (auto _ : state) {
    const std::string text = FormatProblemText(problem);
    size = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}
BENCHMARK(BM_FormatProblemText126)->Arg(0)->Arg(1)->ArgName("withGame")->Unit(benchmark::kMicrosecond);

}  // namespace
