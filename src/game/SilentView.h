#pragma once
// A TGameView that shows nothing: for games played where nobody watches (a replay
// off screen, a test where only the game's own state matters). Every question gets
// the one answer it was made with.

#include "game/GameView.h"

class TSilentView : public TGameView {
 public:
  explicit TSilentView(bool answer) : Answer(answer) {}

  void RoomPainted(TCellPos) override {}
  void MarkChanged(TCellPos) override {}
  void WallsChanged(std::span<const TLatticePos>) override {}
  void BoardChanged() override {}
  void BoardCleared() override {}
  void FitToWindow() override {}
  void ProcessPendingEvents() override {}
  void RepaintBoard() override {}
  void ShowRefusedRing(const std::vector<TCellPos>&) override {}
  void ShowSymbolList() override {}
  void ShowMessage(const std::string&) override {}
  bool ConfirmWarning(const std::string&) override { return Answer; }
  void SetCommandButtons(uint16_t) override {}
  void SetUndoEnabled(bool) override {}
  void SetRedoEnabled(bool) override {}
  void SetTimerEnabled(bool) override {}
  void ShowTime(const std::string&) override {}
  void SetCaption(const std::string&) override {}

 private:
  bool Answer;
};
