#pragma once
// The largest board cut into a winding maze of small rooms: a snake runs through all
// cells row by row, turning at each end, and is cut into pieces of 1 to 4 cells. Pieces
// that wrap round a row end become bent rooms. Every seventh room holds a symbol.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "board/Board.h"

inline std::unique_ptr<TBoard> MakeMazeBoard() {
  auto board = std::make_unique<TBoard>();
  board->RowCount = MaxBoardSize;
  board->ColCount = MaxBoardSize;
  board->ClearBoard();
  for (int i = 1; i < 2 * MaxBoardSize; ++i) {
    for (int j = 1; j < 2 * MaxBoardSize; ++j) {
      if ((i + j) % 2 == 1) board->Lattice(i, j).Kind = KindThick;
    }
  }

  std::vector<TCellPos> snake;
  for (int r = 1; r <= MaxBoardSize; ++r) {
    for (int k = 1; k <= MaxBoardSize; ++k) {
      const int c = r % 2 == 1 ? k : MaxBoardSize + 1 - k;
      snake.push_back({static_cast<uint8_t>(r), static_cast<uint8_t>(c)});
    }
  }

  uint32_t seed = 2024;
  std::size_t k = 0;
  int room = 0;
  while (k < snake.size()) {
    seed = seed * 1103515245 + 12345;
    const std::size_t length = 1 + (seed >> 16) % 4;
    const std::size_t end = std::min(k + length, snake.size());
    if (++room % 7 == 0) board->Cell(snake[k].Row, snake[k].Col).Mark = MarkCircle;
    for (std::size_t n = k + 1; n < end; ++n) {
      // Neighbours on the snake share one edge, halfway between their cell sites.
      const int i = snake[n - 1].Row + snake[n].Row - 1;
      const int j = snake[n - 1].Col + snake[n].Col - 1;
      board->Lattice(i, j).Kind = KindThin;
    }
    k = end;
  }
  board->Cell(1, 1).Mark = MarkStart;
  board->Cell(MaxBoardSize, MaxBoardSize).Mark = MarkGoal;
  return board;
}
