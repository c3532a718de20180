/*
 * Times room analysis of the maze board through ResetToProblem and reports its room count; the run
 * is marked failed when the analysis reports a room too large.
 */
#include <benchmark/benchmark.h>

#include "MazeBoard.h"

namespace {

void BM_ResetToProblemOnMaze126(benchmark::State& state) {
  auto board = MakeMazeBoard();
  for (auto _ : state) {
    const TRoomAnalysis result = board->ResetToProblem();
    if (!result.Ok) state.SkipWithError("a maze room is too large");
    benchmark::DoNotOptimize(board->EmptyRooms);
  }
  state.counters["rooms"] = board->RoomCount;
}
BENCHMARK(BM_ResetToProblemOnMaze126)->Unit(benchmark::kMicrosecond);

}  // namespace
