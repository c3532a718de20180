#pragma once
// A TGameView that shows nothing and answers every question Yes: for running games
// where only the game's own state matters.

#include "game/GameView.h"

class TNullView : public TGameView {
 public:
  void DrawCell(int, int) override {}
  void DrawEdge(int, int) override {}
  void DrawBoard() override {}
  void DrawFrame() override {}
  void FitToWindow() override {}
  void ProcessPendingEvents() override {}
  void RepaintBoard() override {}
  void ShowRefusedRing(const std::vector<TCellPos>&) override {}
  void ShowSymbolList() override {}
  void ShowMessage(const std::string&) override {}
  bool ConfirmWarning(const std::string&) override { return true; }
  void SetCommandButtons(uint16_t) override {}
  void SetUndoEnabled(bool) override {}
  void SetRedoEnabled(bool) override {}
  void SetTimerEnabled(bool) override {}
  void ShowTime(const std::string&) override {}
  void SetCaption(const std::string&) override {}
};
