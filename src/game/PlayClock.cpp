#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "base/Rounding.h"
#include "game/Game.h"
#include "game/RoomLimit.h"

namespace {
constexpr const char* RestartQuestion = "最初からやり直しますか ? ";
constexpr uint16_t RunningButtons = 32;
constexpr uint16_t PausedButtons = 459;
}  // namespace

std::string FormatTime(int32_t seconds) {
  char text[64];
  std::snprintf(text, sizeof text, "%4d分%2d秒", static_cast<int>(seconds / 60),
                static_cast<int>(seconds % 60));
  return text;
}

void TGame::StartGame() {
  if (MoveCount > 0 && Modified && !View.ConfirmWarning(RestartQuestion)) return;
  // The rooms are tried on a copy first: a board that cannot be played must leave
  // the game on screen as it was.
  Scratch->RowCount = Board.RowCount;
  Scratch->ColCount = Board.ColCount;
  Scratch->Lattice = Board.Lattice;
  if (const std::optional<std::string> refusal = FindOversizedRoom(*Scratch)) {
    View.ShowMessage(*refusal);
    return;
  }
  Board.AnalyzeRooms();
  Board.ResetPlay();
  View.DrawBoard();
  MoveCount = 0;
  Board.Mode = ModeSolving;
  BaseSeconds = 0;
  // The display keeps the old time until the first tick, but nothing may count it.
  ElapsedSeconds = 0;
  StartTime = Clock.NowSeconds();
  View.SetTimerEnabled(true);
  View.SetCommandButtons(RunningButtons);
}

void TGame::PauseGame() {
  Board.Mode = ModeIdle;
  View.SetTimerEnabled(false);
  BaseSeconds = ElapsedSeconds;
  View.SetCommandButtons(PausedButtons);
}

void TGame::ContinueGame() {
  Board.Mode = ModeSolving;
  StartTime = Clock.NowSeconds();
  View.SetTimerEnabled(true);
  View.SetCommandButtons(RunningButtons);
  View.SetUndoEnabled(MoveCount > 0);
}

// The time is computed from the clock at every tick, so a late or missed tick loses
// nothing.
void TGame::TimerTick() {
  const double total = BaseSeconds + RoundHalfEven(Clock.NowSeconds() - StartTime);
  constexpr double Largest = std::numeric_limits<int32_t>::max();
  ElapsedSeconds = static_cast<int32_t>(std::clamp(total, -Largest, Largest));
  View.ShowTime(FormatTime(ElapsedSeconds));
}
