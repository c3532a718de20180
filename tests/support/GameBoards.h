#pragma once
// Small hand-made boards for game tests. A board is drawn as one string per cell
// row: side-by-side cells with the same letter share a room (thin edge), different
// letters are divided by a wall. Marks use S, G, o (circle), x (triangle) and '.'.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ClickStep.h"
#include "GameTestAccess.h"
#include "RecordingView.h"
#include "TestClock.h"
#include "board/Board.h"
#include "game/Game.h"

void DrawRooms(TBoard& board, const std::vector<std::string>& rooms,
               const std::vector<std::string>& marks = {});

// A game with its recording view and hand-moved clock.
struct TTestGame {
  TRecordingView View;
  TTestClock Clock;
  std::unique_ptr<TGame> Game = std::make_unique<TGame>(View, Clock);

  // Draws the board and starts a game on it.
  void Start(const std::vector<std::string>& rooms, const std::vector<std::string>& marks = {});
  // The board the tests draw on before a game starts.
  TBoard& BoardToSetUp() { return TGameTestAccess::Board(*Game); }
  uint8_t ColorAt(int row, int col) const { return Game->Board().RoomOf(row, col).Color; }
  uint8_t MarkAt(int row, int col) const { return Game->Board().Cell(row, col).Mark; }
  // Left (0) or right (1) button released over the centre of a cell.
  void Click(int row, int col, int button);
};

// Everything a move can change: room colours, cell marks and the colour counters.
struct TBoardSnapshot {
  std::vector<uint8_t> Colors;
  std::vector<uint8_t> Marks;
  uint16_t EmptyRooms = 0;
  uint16_t RoadCells = 0;
  uint16_t BushCells = 0;
  bool operator==(const TBoardSnapshot&) const = default;
};

TBoardSnapshot TakeSnapshot(const TBoard& board);

// Each click of the steps, in order.
void Play(TTestGame& game, const std::vector<TClickStep>& steps);

// A small board for painting: room a = (1,1)-(1,2) holding S, b, c, d single,
// e = (2,2)-(2,3), f single.
extern const std::vector<std::string> PaintRooms;
extern const std::vector<std::string> PaintMarks;

// One move of each kind on the painting board, after the steps that set it up.
struct TMoveKindCase {
  const char* Name;
  std::vector<TClickStep> Setup;
  TClickStep Move;
};
extern const std::vector<TMoveKindCase> MoveKindCases;

// A board that ends in a win: row 1 is the road from S to G, row 2 bush; the
// triangle off the path does not matter.
extern const std::vector<std::string> SolvedRooms;
extern const std::vector<std::string> SolvedMarks;
extern const std::vector<TClickStep> SolvingMoves;

// Opens the problem of that name in the folder as the Open command does (the folder's
// record book read, the name looked up) and starts solving it on the board above.
void OpenToSolve(TTestGame& game, const std::filesystem::path& folder, const std::string& problem);
// Plays the solving moves of that board in the given number of seconds.
void WinIn(TTestGame& game, int seconds);
