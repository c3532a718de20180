#include <benchmark/benchmark.h>

#include "MazeBoard.h"

namespace {

void BM_AnalyzeRoomsAndResetPlayOnMaze126(benchmark::State& state) {
  auto board = MakeMazeBoard();
  for (auto _ : state) {
    const TRoomAnalysis result = board->AnalyzeRooms();
    if (!result.Ok) state.SkipWithError("a maze room is too large");
    board->ResetPlay();
    benchmark::DoNotOptimize(board->EmptyRooms);
  }
  state.counters["rooms"] = board->RoomCount;
}
BENCHMARK(BM_AnalyzeRoomsAndResetPlayOnMaze126)->Unit(benchmark::kMicrosecond);

}  // namespace
