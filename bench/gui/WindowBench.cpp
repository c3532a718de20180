// What the user waits for, through the main window on the offscreen platform: the
// click that completes a board, opening a long saved game, redrawing a solved board
// with its dots, an ordinary click, one pointer move of a wall drag and a zoom step.
// Each timing ends once the pending paints have reached the window.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "WindowFixture.h"
#include "files/SafeFile.h"

namespace {

TSnakeShape ShapeOf(const benchmark::State& state) {
  return TSnakeShape{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
}

// The last connector missing; its click walks the road, finds the path, puts the
// dots, redraws the solved board and congratulates.
void BM_WinningClick(benchmark::State& state) {
  const TSnakeShape shape = ShapeOf(state);
  const int row = SnakeMiddleRow(shape);
  TWindow window;
  window.SetUpSnake(shape, row);
  const auto before = std::make_unique<TBoard>(window.Board());
  const TMoveLog moves = window.Game().Moves();
  const QPoint pixel = window.CellPixel(row, shape.ConnectorCol(row));
  for (auto _ : state) {
    state.PauseTiming();
    window.Board() = *before;
    TGameTestAccess::TakeColoursAsTheyStand(window.Game());
    TGameTestAccess::Moves(window.Game()) = moves;
    window.View->DrawBoard();
    TWindow::Settle();
    const int messages = window.Dialogs->Messages;
    state.ResumeTiming();
    window.Click(Qt::LeftButton, pixel);
    TWindow::Settle();
    state.PauseTiming();
    if (window.Dialogs->Messages != messages + 1 || window.Board().Mode != ModeIdle) {
      state.SkipWithError("the click did not solve the board");
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WinningClick)->ArgNames({"rows", "cols"})->Args({50, 64})->Args({126, 126})->Unit(benchmark::kMillisecond);

// A dot put on a road cell and taken off again, on a board that is not full: with
// the game kept in its journal (kept 1) or not, early in the game or when its log
// holds 60,000 moves already (logged).
void BM_OrdinaryClick(benchmark::State& state) {
  const TSnakeShape shape = ShapeOf(state);
  TWindow window;
  if (state.range(2) == 0) window.Game().KeepGamesIn({});
  window.SetUpSnake(shape, SnakeMiddleRow(shape));
  TMoveLog& log = TGameTestAccess::Moves(window.Game());
  while (log.Count < state.range(3)) {
    log.Moves[++log.Count] = TMoveRec{1, 5, TMoveRec::Left};
    log.Moves[++log.Count] = TMoveRec{1, 5, TMoveRec::Right};
  }
  // The journal begun again, as a saved game of that many moves is when continued.
  TGameTestAccess::KeepGameAfresh(window.Game());
  const QPoint pixel = window.CellPixel(1, 5);
  bool put = true;
  for (auto _ : state) {
    window.Click(put ? Qt::LeftButton : Qt::RightButton, pixel);
    TWindow::Settle();
    put = !put;
  }
  if (window.Board().Cell(1, 5).Mark != (put ? MarkNone : MarkDot)) state.SkipWithError("the clicks did not toggle the dot");
}
// The log has room for the clicks of every iteration.
BENCHMARK(BM_OrdinaryClick)
    ->ArgNames({"rows", "cols", "kept", "logged"})
    ->ArgsProduct({{50}, {64}, {0, 1}, {0}})
    ->ArgsProduct({{126}, {126}, {0, 1}, {0, 60000}})
    ->Iterations(5000)
    ->Unit(benchmark::kMicrosecond);

// The solved board with a dot on every cell of its path, drawn in full at one zoom.
void BM_RedrawSolvedBoard(benchmark::State& state) {
  const TSnakeShape shape = ShapeOf(state);
  TWindow window;
  window.SetUpSnake(shape, 0);
  TGameTestAccess::CheckSolved(window.Game());
  window.Zoom->setValue(static_cast<int>(state.range(2)));
  TWindow::Settle();
  for (auto _ : state) {
    window.View->DrawBoard();
    TWindow::Settle();
  }
}
BENCHMARK(BM_RedrawSolvedBoard)
    ->ArgNames({"rows", "cols", "zoom"})
    ->ArgsProduct({{50}, {64}, {3, 20, 40}})
    ->ArgsProduct({{126}, {126}, {3, 20, 40}})
    ->Unit(benchmark::kMillisecond);

// The zoom slider one step up and down on the solved board.
void BM_ZoomStep(benchmark::State& state) {
  const TSnakeShape shape = ShapeOf(state);
  TWindow window;
  window.SetUpSnake(shape, 0);
  TGameTestAccess::CheckSolved(window.Game());
  const int zoom = static_cast<int>(state.range(2));
  bool up = true;
  for (auto _ : state) {
    window.Zoom->setValue(up ? zoom + 1 : zoom);
    TWindow::Settle();
    up = !up;
  }
}
BENCHMARK(BM_ZoomStep)
    ->ArgNames({"rows", "cols", "zoom"})
    ->Args({50, 64, 6})
    ->Args({126, 126, 3})
    ->Args({126, 126, 20})
    ->Unit(benchmark::kMillisecond);

// A wall run along a whole grid line of the empty 126 x 126 board; each pointer
// move takes its end one edge back or forth.
void BM_WallDragMove(benchmark::State& state) {
  TWindow window;
  TBoard& board = window.Board();
  board.RowCount = MaxBoardSize;
  board.ColCount = MaxBoardSize;
  board.ClearBoard();
  board.Mode = ModeEditing;
  window.View->FitToWindow();
  TWindow::Settle();
  const auto edgePixel = [&](int i, int j) {
    const TWorldPoint edge = WorldOfLattice(i, j, board.RowCount, board.ColCount);
    return window.View->PixelOf(edge.X, edge.Y);
  };
  const int line = 2 * 60;
  QTest::mousePress(window.Surface, Qt::LeftButton, {}, edgePixel(line, 1));
  const QPoint longer = edgePixel(line, 2 * MaxBoardSize - 1);
  const QPoint shorter = edgePixel(line, 2 * MaxBoardSize - 3);
  QTest::mouseMove(window.Surface, longer);
  TWindow::Settle();
  bool toShorter = true;
  for (auto _ : state) {
    QTest::mouseMove(window.Surface, toShorter ? shorter : longer);
    TWindow::Settle();
    toShorter = !toShorter;
  }
  if (!window.Game().WallRunUnderWay()) state.SkipWithError("no wall run");
  if (board.Lattice(line, 1).Kind != KindThick) state.SkipWithError("the run did not start");
  QTest::mouseRelease(window.Surface, Qt::LeftButton, {}, longer);
}
BENCHMARK(BM_WallDragMove)->Unit(benchmark::kMicrosecond);

void BM_OpenSavedGame(benchmark::State& state) {
  const std::string text = SnakeSavedGame(TSnakeShape{}, static_cast<TSnakeMoveKind>(state.range(0)), MoveLogSlots);
  std::string folder = (std::filesystem::temp_directory_path() / "perolanth-bench-XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr) state.SkipWithError("no temporary folder");
  const std::filesystem::path file = std::filesystem::path(folder) / "Perolanth_.txt";
  WriteFileSafely(file, text);
  TWindow window;
  for (auto _ : state) {
    window.Game().OpenProblem(file, true);
    TWindow::Settle();
  }
  const bool allLogged = window.Game().Moves().Count == MoveLogSlots;
  if (allLogged == (state.range(0) == RingRefusals)) state.SkipWithError("the replay logged other moves");
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OpenSavedGame)
    ->ArgName("kind")
    ->Arg(RoadJoining)
    ->Arg(BushToggles)
    ->Arg(DotToggles)
    ->Arg(RingRefusals)
    ->Unit(benchmark::kMillisecond);

}  // namespace
