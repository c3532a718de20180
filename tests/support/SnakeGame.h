#pragma once
// A board whose road winds through all of it: odd rows are road rooms as wide as the
// board, joined at alternate ends by one-cell rooms of the even rows; the rest of
// each even row is one bush room. S is at (1, 1), G in the last connector, so the
// path from S to G runs over every road cell. The row count must be even.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameTestAccess.h"
#include "NullView.h"
#include "TestClock.h"
#include "board/Board.h"
#include "files/ProblemText.h"
#include "game/Game.h"

struct TSnakeShape {
  int Rows = MaxBoardSize;
  int Cols = MaxBoardSize;

  // The column of the connector in even row r.
  int ConnectorCol(int r) const { return (r / 2) % 2 == 1 ? Cols : 1; }
  // A cell of the bush room of even row r.
  int BushCol(int r) const { return ConnectorCol(r) == 1 ? 2 : 1; }
};

inline void DrawSnakeBoard(TBoard& board, TSnakeShape shape) {
  board.RowCount = static_cast<uint8_t>(shape.Rows);
  board.ColCount = static_cast<uint8_t>(shape.Cols);
  board.ClearBoard();
  for (int r = 1; r < shape.Rows; ++r) {
    for (int c = 1; c <= shape.Cols; ++c) board.Lattice(2 * r, 2 * c - 1).Kind = KindThick;
  }
  for (int r = 2; r <= shape.Rows; r += 2) {
    const int wallCol = shape.ConnectorCol(r) == 1 ? 1 : shape.Cols - 1;
    board.Lattice(2 * r - 1, 2 * wallCol).Kind = KindThick;
  }
  board.Cell(1, 1).Mark = MarkStart;
  board.Cell(shape.Rows, shape.ConnectorCol(shape.Rows)).Mark = MarkGoal;
}

// Solving moves on a snake board, for a game with any view.
struct TSnakeMoves {
  TGame& Game;
  TSnakeShape Shape;

  void Paint(int r, int c, int button) {
    TGameTestAccess::ClickCell(Game, static_cast<uint8_t>(r), static_cast<uint8_t>(c), static_cast<uint8_t>(button));
  }
  // Every road room and connector, in reading order, except the connector of row skipRow.
  void PaintRoad(int skipRow = 0) {
    for (int r = 1; r <= Shape.Rows; ++r) {
      if (r % 2 == 1) {
        Paint(r, 1, 0);
      } else if (r != skipRow) {
        Paint(r, Shape.ConnectorCol(r), 0);
      }
    }
  }
  void PaintBush() {
    for (int r = 2; r <= Shape.Rows; r += 2) Paint(r, Shape.BushCol(r), 1);
  }
};

// A snake board in play in the game: everything painted but the connector of row
// skipRow (0: none left out). No time can be a new best, so nothing is written to disk.
inline void PlaySnakeGame(TGame& game, TSnakeShape shape, int skipRow) {
  DrawSnakeBoard(TGameTestAccess::Board(game), shape);
  game.StartGame();
  TSnakeMoves moves{game, shape};
  moves.PaintRoad(skipRow);
  moves.PaintBush();
  TGameTestAccess::Times(game).BestSeconds = 0;
}

// A snake game without a window, its clock started.
struct TSnakeGame {
  TNullView View;
  TTestClock Clock;
  std::unique_ptr<TGame> Game = std::make_unique<TGame>(View, Clock);
  TSnakeMoves Moves;

  explicit TSnakeGame(TSnakeShape shape = {}) : Moves{*Game, shape} {
    DrawSnakeBoard(TGameTestAccess::Board(*Game), shape);
    Game->StartGame();
  }
  void Paint(int r, int c, int button) { Moves.Paint(r, c, button); }
  void PaintRoad(int skipRow = 0) { Moves.PaintRoad(skipRow); }
  void PaintBush() { Moves.PaintBush(); }
};

// An even row in the middle: its connector joins the two halves of the road.
inline int SnakeMiddleRow(TSnakeShape shape) { return shape.Rows / 4 * 2; }

enum TSnakeMoveKind { RoadJoining, BushToggles, DotToggles, RingRefusals };

// The text of a saved game of moveCount moves on a snake board: the whole board
// painted, then one kind of move repeated until the log holds moveCount moves.
inline std::string SnakeSavedGame(TSnakeShape shape, TSnakeMoveKind kind, int moveCount) {
  TSnakeGame snake(shape);
  const int middle = SnakeMiddleRow(shape);
  const auto full = [&] { return snake.Game->Moves().Count >= moveCount; };
  switch (kind) {
    case RoadJoining:
      // The middle connector joins the two halves of the road, and is taken off again.
      snake.PaintBush();
      snake.PaintRoad(middle);
      for (int k = 0; !full(); ++k) snake.Paint(middle, shape.ConnectorCol(middle), k % 2);
      break;
    case BushToggles:
      snake.PaintRoad();
      snake.PaintBush();
      for (int k = 0; !full(); ++k) snake.Paint(middle, shape.BushCol(middle), k % 2 == 0 ? 0 : 1);
      break;
    case RingRefusals:
      // The middle bush room emptied, then painted road again and again: each time
      // it would close a ring with the road rows on both sides. The game logs none of
      // these moves, so they are written after its log.
      snake.PaintRoad();
      snake.PaintBush();
      snake.Paint(middle, shape.BushCol(middle), 0);
      break;
    case DotToggles:
      snake.PaintBush();
      snake.PaintRoad();
      for (int k = 0; !full(); ++k) {
        snake.Paint(2 * ((k / 2) % (shape.Rows / 2)) + 1, 2 + (k / shape.Rows) % (shape.Cols - 2), k % 2);
      }
      break;
  }
  TSavedGame game = snake.Game->SavedGame();
  game.Seconds = 600;
  const TMoveRec refused{static_cast<uint8_t>(middle), static_cast<uint8_t>(shape.BushCol(middle)), 0};
  if (kind == RingRefusals) game.Moves.resize(static_cast<std::size_t>(moveCount), refused);
  return FormatProblemText({snake.Game->Board(), std::move(game)});
}
