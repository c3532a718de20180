#include <algorithm>
#include <limits>

#include "base/Rounding.h"
#include "game/Captions.h"
#include "game/CommandMasks.h"
#include "game/Game.h"
#include "game/RoomLimit.h"

namespace {
constexpr const char* RestartQuestion = "最初からやり直しますか ? ";
}  // namespace

void TGame::StartGame() {
  if (TheMoves.Count > 0 && TheModified && !View.ConfirmWarning(RestartQuestion)) return;
  // The rooms are tried on a copy first: a board that cannot be played must leave
  // the game on screen as it was.
  Scratch->RowCount = TheBoard.RowCount;
  Scratch->ColCount = TheBoard.ColCount;
  Scratch->Lattice.CopyBoardRows(TheBoard.Lattice, TheBoard.RowCount);
  if (const std::optional<std::string> refusal = FindOversizedRoom(*Scratch)) {
    View.ShowMessage(*refusal);
    return;
  }
  ResetRooms();
  View.BoardChanged();
  TheMoves.Clear();
  TheHintTaken = false;
  TheBoard.Mode = ModeSolving;
  TheTimes.BaseSeconds = 0;
  // The display keeps the old time until the first tick, but nothing may count it.
  TheTimes.ElapsedSeconds = 0;
  TheTimes.StartTime = Clock.NowSeconds();
  View.SetTimerEnabled(true);
  View.SetCommandButtons(MaskRunning);
  BeginKeptGame();
}

void TGame::PauseGame() {
  TheBoard.Mode = ModeIdle;
  View.SetTimerEnabled(false);
  TheTimes.BaseSeconds = TheTimes.ElapsedSeconds;
  View.SetCommandButtons(MaskPaused);
  // A pause makes the whole game durable, its time included.
  KeepRecord(TJournalEvent::Time);
  MoveUnsynced = true;
  SyncKeptGame();
}

void TGame::ContinueGame() {
  TheBoard.Mode = ModeSolving;
  TheTimes.StartTime = Clock.NowSeconds();
  View.SetTimerEnabled(true);
  View.SetCommandButtons(MaskRunning);
  View.SetUndoEnabled(TheMoves.Count > 0);
  View.SetRedoEnabled(TheMoves.Undone > 0);
  // A saved game opened, or a game whose journal failed, is kept from here on.
  if (!Journal.IsOpen()) BeginKeptGame();
}

void TGame::TakeHint() {
  if (TheBoard.Mode != ModeSolving) return;
  TheHintTaken = true;
  KeepRecord(TJournalEvent::Hint);
}

int32_t TGame::ClockSeconds() const {
  const double total = TheTimes.BaseSeconds + RoundHalfEven(Clock.NowSeconds() - TheTimes.StartTime);
  constexpr double Largest = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::clamp(total, -Largest, Largest));
}

int32_t TGame::PlaySecondsNow() const {
  return TheBoard.Mode == ModeSolving ? ClockSeconds() : TheTimes.ElapsedSeconds;
}

// The time is computed from the clock at every tick, so a late or missed tick loses
// nothing.
void TGame::TimerTick() {
  TheTimes.ElapsedSeconds = ClockSeconds();
  View.ShowTime(FormatTime(TheTimes.ElapsedSeconds));
  if (TheBoard.Mode == ModeSolving && TheTimes.ElapsedSeconds != KeptSeconds) KeepRecord(TJournalEvent::Time);
  SyncKeptGame();
}
