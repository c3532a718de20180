#pragma once
// A TGameView for tests: records what the game asked of the screen, in order, and
// answers yes/cancel questions from a script.

#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "game/GameView.h"

class TRecordingView : public TGameView {
 public:
  struct TCall {
    std::string What;  // "RoomPainted", "ShowMessage", ...
    int A = 0;  // a cell's row, a flag, a count: what the call names first
    int B = 0;
    std::string Text;
  };

  void RoomPainted(TCellPos cell) override { Calls.push_back({"RoomPainted", cell.Row, cell.Col, {}}); }
  void MarkChanged(TCellPos cell) override { Calls.push_back({"MarkChanged", cell.Row, cell.Col, {}}); }
  void WallsChanged(std::span<const TLatticePos> edges) override {
    Calls.push_back({"WallsChanged", static_cast<int>(edges.size()), 0, {}});
    WallChanges.emplace_back(edges.begin(), edges.end());
  }
  void BoardChanged() override { Calls.push_back({"BoardChanged", 0, 0, {}}); }
  void BoardCleared() override { Calls.push_back({"BoardCleared", 0, 0, {}}); }
  void ShowSymbolList() override { Calls.push_back({"ShowSymbolList", 0, 0, {}}); }
  void FitToWindow() override { Calls.push_back({"FitToWindow", 0, 0, {}}); }
  void ProcessPendingEvents() override { Calls.push_back({"ProcessPendingEvents", 0, 0, {}}); }
  void RepaintBoard() override { Calls.push_back({"RepaintBoard", 0, 0, {}}); }
  void HoldDrawing(bool held) override { Calls.push_back({"HoldDrawing", held, 0, {}}); }
  void ShowRefusedRing(const std::vector<TCellPos>& ring) override {
    Calls.push_back({"ShowRefusedRing", static_cast<int>(ring.size()), 0, {}});
    RefusedRings.push_back(ring);
  }
  void ShowMessage(const std::string& text) override {
    Calls.push_back({"ShowMessage", 0, 0, text});
    Messages.push_back(text);
    if (OnMessage) OnMessage(text);
  }
  bool ConfirmWarning(const std::string& text) override {
    Calls.push_back({"ConfirmWarning", 0, 0, text});
    Questions.push_back(text);
    if (Answers.empty()) return false;
    const bool yes = Answers.front();
    Answers.pop_front();
    return yes;
  }
  void SetCommandButtons(uint16_t mask) override {
    Calls.push_back({"SetCommandButtons", mask, 0, {}});
    Mask = mask;
    UndoEnabled = false;
    RedoEnabled = false;
  }
  void SetUndoEnabled(bool enabled) override {
    Calls.push_back({"SetUndoEnabled", enabled, 0, {}});
    UndoEnabled = enabled;
  }
  void SetRedoEnabled(bool enabled) override {
    Calls.push_back({"SetRedoEnabled", enabled, 0, {}});
    RedoEnabled = enabled;
  }
  void SetTimerEnabled(bool enabled) override {
    Calls.push_back({"SetTimerEnabled", enabled, 0, {}});
    TimerEnabled = enabled;
  }
  void ShowTime(const std::string& caption) override {
    Calls.push_back({"ShowTime", 0, 0, caption});
    TimeCaption = caption;
  }
  void SetCaption(const std::string& caption) override {
    Calls.push_back({"SetCaption", 0, 0, caption});
    Caption = caption;
  }

  std::vector<TCall> Calls;
  std::vector<std::string> Messages;
  std::vector<std::string> Questions;
  std::vector<std::vector<TCellPos>> RefusedRings;  // every ring shown, in order
  std::vector<std::vector<TLatticePos>> WallChanges;  // the edges of each WallsChanged, in order
  std::deque<bool> Answers;  // answers to ConfirmWarning, in order; none left means Cancel
  // Runs while a message is "open", e.g. to look at the board at that moment.
  std::function<void(const std::string&)> OnMessage;
  uint16_t Mask = 0;
  bool UndoEnabled = false;
  bool RedoEnabled = false;
  bool TimerEnabled = false;
  std::string TimeCaption;
  std::string Caption;
};
