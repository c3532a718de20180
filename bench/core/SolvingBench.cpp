#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "SnakeGame.h"
#include "files/SafeFile.h"

namespace {

// The connector in the middle joins the two halves of the winding road, which a
// walk would cross cell by cell. Undo puts the room back.
void BM_ClickJoiningTheWholeRoad126(benchmark::State& state) {
  TSnakeGame snake;
  const int middle = 64;
  snake.PaintRoad(middle);
  const int col = TSnakeShape{}.ConnectorCol(middle);
  bool joined = true;
  for (auto _ : state) {
    snake.Paint(middle, col, 0);
    joined = joined && snake.Game->Board().RoomOf(middle, col).Color == ColorRoad;
    snake.Game->UndoLastMove();
  }
  if (!joined) state.SkipWithError("the click did not paint the connector");
}
BENCHMARK(BM_ClickJoiningTheWholeRoad126)->Unit(benchmark::kMicrosecond);

// Full board, road joined from S to G over 8000 cells: connectivity walk, path
// search over every road cell, dots on the path.
void BM_CheckSolvedFullBoard126(benchmark::State& state) {
  TSnakeGame snake;
  snake.PaintRoad();
  snake.PaintBush();
  if (snake.Game->Board().EmptyRooms != 0) state.SkipWithError("the board is not full");
  for (auto _ : state) {
    TGameTestAccess::Board(*snake.Game).Mode = ModeSolving;
    TGameTestAccess::CheckSolved(*snake.Game);
  }
  if (snake.Game->Board().Mode != ModeIdle) state.SkipWithError("the board was not judged solved");
}
BENCHMARK(BM_CheckSolvedFullBoard126)->Unit(benchmark::kMicrosecond);

// A saved game of 65535 moves: the whole board painted, then dots put on and taken
// off road cells until the log is full; the replay ends with the full verdict.
void BM_ReplaySavedGame65535Moves(benchmark::State& state) {
  const std::string text = SnakeSavedGame(TSnakeShape{}, DotToggles, MoveLogSlots);

  // Opened through the game's own command, from a file in a folder of its own.
  std::string folder = (std::filesystem::temp_directory_path() / "perolanth-bench-XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr) state.SkipWithError("no temporary folder");
  const std::filesystem::path file = std::filesystem::path(folder) / "Perolanth_.txt";
  WriteFileSafely(file, text);
  TSnakeGame reader;
  for (auto _ : state) {
    reader.Game->OpenProblem(file, true);
    benchmark::DoNotOptimize(reader.Game->Moves().Count);
  }
  if (reader.Game->Moves().Count != MoveLogSlots) state.SkipWithError("the replay lost moves");
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReplaySavedGame65535Moves)->Unit(benchmark::kMillisecond);

}  // namespace
