#pragma once
// The tests' way into the game's state, for setting up positions that no sequence
// of commands reaches quickly (a hand-drawn board, a full move log, a given time).
// The game's own code never uses it.

#include <cstdint>
#include <string>

#include "game/Game.h"

class TGameTestAccess {
 public:
  using Tables = TGame::TTables;
  static TBoard& Board(TGame& game) { return game.TheBoard; }
  static TMoveLog& Moves(TGame& game) { return game.TheMoves; }
  static TPlayTimes& Times(TGame& game) { return game.TheTimes; }
  static TProblemFile& Problem(TGame& game) { return game.TheProblem; }
  static const auto& WallRun(const TGame& game) { return game.WallRun; }
  static void SetModified(TGame& game, bool modified) { game.TheModified = modified; }
  static void SetProblemName(TGame& game, const std::string& fileName) { game.SetProblemName(fileName); }
  static void RecordBestTime(TGame& game) { game.RecordBestTime(); }
  // The hand-drawn board numbered and taken back to the start of play, as a game starts.
  static void ResetRooms(TGame& game) { game.ResetRooms(); }
  // The game in progress kept in a new journal, after its log was set by hand.
  static void KeepGameAfresh(TGame& game) { game.BeginKeptGame(); }
  // After the board's colours were set by hand: the rules take them as they stand.
  static void TakeColoursAsTheyStand(TGame& game) { game.Rings.Rebuild(game.TheBoard); }

  // The rules by name, for tests of one rule apart from the pointer that reaches it.
  static void CheckSolved(TGame& game) { game.CheckSolved(); }
  static void ClickCell(TGame& game, uint8_t row, uint8_t col, uint8_t button) { game.ClickCell(row, col, button); }
  static void SetRoomColor(TGame& game, uint16_t room, TRoomColor color) { game.SetRoomColor(room, color); }
  static void ToggleEdgeRun(TGame& game, int16_t edgeRow, int16_t edgeCol, int16_t endRow, int16_t endCol) {
    game.ToggleEdgeRun(edgeRow, edgeCol, endRow, endCol);
  }
};
