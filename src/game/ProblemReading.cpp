#include "files/ProblemText.h"
#include "game/Game.h"
#include "game/RoomLimit.h"
#include "base/UserError.h"

namespace {
constexpr uint16_t ReadButtons = 267;
constexpr uint16_t SavedGameButtons = 331;
}  // namespace

// Everything is parsed and checked on the scratch board first, so a text that cannot
// be used leaves the board, the names, the clock and the log as they were.
void TGame::ReadProblem(bool withGame, const std::string& sourceName) {
  TParsedGame game;
  if (const std::optional<TParseError> error = ParseProblemText(MondaiLines, withGame, *Scratch, game)) {
    throw TUserError(sourceName + " の " + std::to_string(error->LineNumber) + " 行目：" + error->Reason);
  }
  if (withGame) {
    if (const std::optional<std::string> refusal = FindOversizedRoom(*Scratch)) {
      throw TUserError(sourceName + "：" + *refusal);
    }
  }

  Board.RowCount = Scratch->RowCount;
  Board.ColCount = Scratch->ColCount;
  Board.Lattice = Scratch->Lattice;
  View.FitToWindow();
  View.DrawBoard();
  View.ProcessPendingEvents();
  Modified = false;
  View.SetCommandButtons(ReadButtons);
  View.ShowTime(FormatTime(0));
  MoveCount = 0;
  if (withGame) ContinueSavedGame(game);
}

// The moves go through the same click as the player's, so the colours, the dots and
// the log come back in the saved order. BestSeconds equals the saved time meanwhile,
// so a replay that completes the puzzle is never taken for a new best time.
void TGame::ContinueSavedGame(const TParsedGame& game) {
  Board.AnalyzeRooms();
  Board.ResetPlay();
  View.DrawBoard();
  if (!game.Present) return;
  // The saved game is a paused one: a clock still running from an earlier game would
  // add that game's time to the saved time at its next tick.
  View.SetTimerEnabled(false);
  View.SetUndoEnabled(false);
  BaseSeconds = game.Seconds;
  ElapsedSeconds = game.Seconds;
  BestSeconds = game.Seconds;
  for (const TMoveRec& move : game.Moves) ClickCell(move.Row, move.Col, move.Button);
  View.ProcessPendingEvents();
  View.SetCommandButtons(SavedGameButtons);
  View.ShowTime(FormatTime(BaseSeconds));
  CheckSolved();
}
