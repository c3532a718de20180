// Drawing the board on a 1280 x 800 surface: full redraws at three board sizes and
// three zooms, the frame alone, and the single-site redraws of editing and solving;
// and the board's picture for a file.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "board/Board.h"
#include "display/BoardExport.h"
#include "display/BoardRenderer.h"
#include "display/DrawingSurface.h"

namespace {

// A board with walls, coloured rooms and symbols, the same on every run.
std::unique_ptr<TBoard> MakeBoard(int rows, int cols, TMode mode) {
  auto board = std::make_unique<TBoard>();
  board->RowCount = static_cast<uint8_t>(rows);
  board->ColCount = static_cast<uint8_t>(cols);
  board->ClearBoard();
  uint32_t seed = 12345;
  const auto next = [&seed](uint32_t range) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % range;
  };
  for (int i = 1; i < 2 * rows; ++i) {
    for (int j = 1; j < 2 * cols; ++j) {
      if ((i + j) % 2 != 0 && next(100) < 40) board->Lattice(i, j).Kind = KindThick;
    }
  }
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= cols; ++c) {
      if (next(100) < 6) board->Cell(r, c).Mark = static_cast<TMark>(1 + next(5));
    }
  }
  board->AnalyzeRooms();
  for (int room = 1; room <= board->RoomCount; ++room) {
    board->Rooms[room].Color = static_cast<TRoomColor>(next(3));
  }
  board->Mode = mode;
  return board;
}

// The main window's set-up: world y down, the board's centre at the surface's centre.
struct TSurface {
  TSurface(int rows, int cols, int unit, TMode mode) : Board(MakeBoard(rows, cols, mode)) {
    Owner.setFixedSize(1280, 800);
    Image = new TDrawingSurface(&Owner);
    Owner.show();
    Image->SetUnit(unit);
    Image->SetFontSize(unit);
    Image->ScaleAxes(1, -1);
  }

  QWidget Owner;
  TDrawingSurface* Image = nullptr;
  std::unique_ptr<TBoard> Board;
  QPointF ViewCentre{0, 0};
};

void BM_DrawBoard(benchmark::State& state) {
  TSurface surface(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)),
                   static_cast<TMode>(state.range(3)));
  TBoardRenderer renderer(*surface.Image, *surface.Board, surface.ViewCentre);
  for (auto _ : state) renderer.DrawBoard();
}
BENCHMARK(BM_DrawBoard)
    ->ArgNames({"rows", "cols", "unit", "mode"})
    ->ArgsProduct({{17}, {17}, {3, 20, 40}, {ModeIdle, ModeEditing}})
    ->ArgsProduct({{50}, {64}, {3, 20, 40}, {ModeIdle, ModeEditing}})
    ->ArgsProduct({{126}, {126}, {3, 20, 40}, {ModeIdle, ModeEditing}})
    ->Unit(benchmark::kMillisecond);

void BM_DrawFrame(benchmark::State& state) {
  TSurface surface(50, 64, static_cast<int>(state.range(0)), ModeIdle);
  TBoardRenderer renderer(*surface.Image, *surface.Board, surface.ViewCentre);
  for (auto _ : state) renderer.DrawFrame();
}
BENCHMARK(BM_DrawFrame)->ArgName("unit")->Arg(3)->Arg(20)->Unit(benchmark::kMillisecond);

// A cell near the centre holding a symbol; its room colour alternates so that every
// fill really repaints.
void BM_DrawCell(benchmark::State& state) {
  TSurface surface(50, 64, static_cast<int>(state.range(0)), static_cast<TMode>(state.range(1)));
  TBoardRenderer renderer(*surface.Image, *surface.Board, surface.ViewCentre);
  renderer.DrawBoard();
  TLatticeSite& cell = surface.Board->Cell(25, 32);
  cell.Mark = MarkCircle;
  TRoomRec& room = surface.Board->Rooms[cell.Room];
  for (auto _ : state) {
    room.Color = room.Color == ColorRoad ? ColorBush : ColorRoad;
    renderer.DrawCell(49, 63);
  }
}
BENCHMARK(BM_DrawCell)
    ->ArgNames({"unit", "mode"})
    ->ArgsProduct({{3, 20, 40}, {ModeIdle, ModeEditing}})
    ->Unit(benchmark::kMicrosecond);

// One wall toggled on and off, as a wall drag redraws it.
void BM_DrawEdge(benchmark::State& state) {
  TSurface surface(50, 64, static_cast<int>(state.range(0)), ModeEditing);
  TBoardRenderer renderer(*surface.Image, *surface.Board, surface.ViewCentre);
  renderer.DrawBoard();
  TLatticeSite& edge = surface.Board->Lattice(49, 64);
  for (auto _ : state) {
    edge.Kind = edge.Kind == KindThick ? KindThin : KindThick;
    renderer.DrawEdge(49, 64);
  }
}
BENCHMARK(BM_DrawEdge)->ArgName("unit")->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);

// The picture that 画像 writes, painted before it is encoded, at the cell size it
// offers and, for the largest board, a smaller one.
void BM_PaintPicture(benchmark::State& state) {
  const std::unique_ptr<TBoard> board =
      MakeBoard(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), ModeIdle);
  const int cellSize = static_cast<int>(state.range(2));
  QImage picture(BoardPictureSize(*board, cellSize), QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&picture);
    PaintBoardPicture(painter, *board, cellSize);
  }
}
BENCHMARK(BM_PaintPicture)
    ->ArgNames({"rows", "cols", "cell"})
    ->Args({17, 17, 40})
    ->Args({50, 64, 40})
    ->Args({126, 126, 16})
    ->Unit(benchmark::kMillisecond);

}  // namespace
