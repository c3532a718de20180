#pragma once
// A view that shows nothing and a clock that stands still, for running the game
// without a window: benchmarks and fuzzing.

#include <cstdint>
#include <string>

#include "game/Clock.h"
#include "game/GameView.h"

class TNullView : public TGameView {
 public:
  void DrawCell(int, int) override {}
  void DrawEdge(int, int) override {}
  void DrawBoard() override {}
  void FitToWindow() override {}
  void ProcessPendingEvents() override {}
  void RepaintBoard() override {}
  void ShowMessage(const std::string&) override {}
  bool ConfirmWarning(const std::string&) override { return true; }
  void SetCommandButtons(uint16_t) override {}
  void SetUndoEnabled(bool) override {}
  void SetTimerEnabled(bool) override {}
  void ShowTime(const std::string&) override {}
  void SetCaption(const std::string&) override {}
};

class TFixedClock : public TClock {
 public:
  double NowSeconds() const override { return 0; }
  std::string TodayText() const override { return "2026/12/17"; }
};
