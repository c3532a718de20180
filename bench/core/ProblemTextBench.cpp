#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "MazeBoard.h"
#include "files/ProblemText.h"

namespace {

// One logged move per room of the maze, as a finished game would have.
std::vector<TMoveRec> MazeMoveLog(TBoard& board) {
  board.AnalyzeRooms();
  std::vector<TMoveRec> log(1);
  for (int n = 1; n <= board.RoomCount; ++n) {
    log.push_back({board.Rooms[n].FirstRow, board.Rooms[n].FirstCol, static_cast<uint8_t>(n % 2)});
  }
  return log;
}

void BM_ParseProblemText126(benchmark::State& state) {
  auto board = MakeMazeBoard();
  const std::vector<TMoveRec> log = MazeMoveLog(*board);
  const bool withGame = state.range(0) != 0;
  const std::string text = FormatProblemText(*board, withGame, log.data(),
                                             static_cast<uint16_t>(log.size() - 1), 3599);
  auto target = std::make_unique<TBoard>();
  for (auto _ : state) {
    const TTextLines lines = TTextLines::FromText(text);
    TParsedGame game;
    auto error = ParseProblemText(lines, withGame, *target, game);
    if (error) state.SkipWithError(error->Reason.c_str());
    benchmark::DoNotOptimize(game.Moves.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseProblemText126)->Arg(0)->Arg(1)->ArgName("withGame")->Unit(benchmark::kMicrosecond);

void BM_FormatProblemText126(benchmark::State& state) {
  auto board = MakeMazeBoard();
  const std::vector<TMoveRec> log = MazeMoveLog(*board);
  const bool withGame = state.range(0) != 0;
  std::size_t size = 0;
  for (auto _ : state) {
    const std::string text = FormatProblemText(*board, withGame, log.data(),
                                               static_cast<uint16_t>(log.size() - 1), 3599);
    size = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}
BENCHMARK(BM_FormatProblemText126)->Arg(0)->Arg(1)->ArgName("withGame")->Unit(benchmark::kMicrosecond);

}  // namespace
