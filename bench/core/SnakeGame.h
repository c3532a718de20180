#pragma once
// A 126 x 126 game whose road winds through the whole board: odd rows are road
// rooms of 126 cells, joined at alternate ends by one-cell rooms of the even rows;
// the rest of each even row is a bush room of 125 cells. S is at (1, 1), G in the
// last connector (126, 126), so the path from S to G runs over every road cell.

#include <memory>

#include "board/Board.h"
#include "game/Game.h"
#include "game/HeadlessGame.h"

constexpr int SnakeSize = 126;

// The column of the connector in even row r.
inline int SnakeConnectorCol(int r) { return (r / 2) % 2 == 1 ? SnakeSize : 1; }

inline void DrawSnakeBoard(TBoard& board) {
  board.RowCount = SnakeSize;
  board.ColCount = SnakeSize;
  board.ClearBoard();
  for (int r = 1; r < SnakeSize; ++r) {
    for (int c = 1; c <= SnakeSize; ++c) board.Lattice(2 * r, 2 * c - 1).Kind = KindThick;
  }
  for (int r = 2; r <= SnakeSize; r += 2) {
    const int connector = SnakeConnectorCol(r);
    const int wallCol = connector == 1 ? 1 : SnakeSize - 1;
    board.Lattice(2 * r - 1, 2 * wallCol).Kind = KindThick;
  }
  board.Cell(1, 1).Mark = MarkStart;
  board.Cell(SnakeSize, SnakeSize).Mark = MarkGoal;
}

struct TSnakeGame {
  TNullView View;
  TFixedClock Clock;
  std::unique_ptr<TGame> Game = std::make_unique<TGame>(View, Clock);

  TSnakeGame() {
    DrawSnakeBoard(Game->Board);
    Game->StartGame();
  }
  void Paint(int r, int c, int button) {
    Game->ClickCell(static_cast<uint8_t>(r), static_cast<uint8_t>(c), static_cast<uint8_t>(button));
  }
  // Every road room and connector, in reading order, except the connector of row skipRow.
  void PaintRoad(int skipRow = 0) {
    for (int r = 1; r <= SnakeSize; ++r) {
      if (r % 2 == 1) {
        Paint(r, 1, 0);
      } else if (r != skipRow) {
        Paint(r, SnakeConnectorCol(r), 0);
      }
    }
  }
  void PaintBush() {
    for (int r = 2; r <= SnakeSize; r += 2) Paint(r, SnakeConnectorCol(r) == 1 ? 2 : 1, 1);
  }
};
