#pragma once
// What the rule code asks of whoever shows the game: know what changed on the board,
// in the board's terms (the view decides what that means in pixels), tell the player
// something, ask a yes/cancel question, switch the commands and
// the clock display. The window implements it; tests implement it with a recorder.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "board/Board.h"

class TGameView {
 public:
  virtual ~TGameView() = default;

  // Each call is one change of the board.
  // The room of this cell took another colour; emptying it also took its dots away.
  virtual void RoomPainted(TCellPos cell) = 0;
  // The cell's symbol or dot changed.
  virtual void MarkChanged(TCellPos cell) = 0;
  // Each of these edges turned between a line and a wall.
  virtual void WallsChanged(std::span<const TLatticePos> edges) = 0;
  // Anything may have changed.
  virtual void BoardChanged() = 0;
  // The board is blank at its size: no wall inside the frame, no symbol, no colour.
  virtual void BoardCleared() = 0;
  // Fits the zoom to the current board size and centres it.
  virtual void FitToWindow() = 0;
  // Lets pending window events run so that what was drawn is shown.
  virtual void ProcessPendingEvents() = 0;
  // Repaints the board surface at once after a solving click.
  virtual void RepaintBoard() = 0;
  // While held, changes of the board need not be shown; the game reports the whole
  // board changed once the hold ends. For long runs of changes nobody sees
  // one by one, such as the replay of a saved game.
  virtual void HoldDrawing(bool held) { (void)held; }
  // A solving click was refused because its painting would close this ring (cells
  // in order around it); nothing on the board changed.
  virtual void ShowRefusedRing(const std::vector<TCellPos>& ring) = 0;

  // Shows the symbol list over the board where the pointer was released; the
  // game's SymbolTarget names the cell it is for.
  virtual void ShowSymbolList() = 0;

  // A plain message box with one OK button; returns when it is closed.
  virtual void ShowMessage(const std::string& text) = 0;
  // A warning box with Yes and Cancel; true for Yes.
  virtual bool ConfirmWarning(const std::string& text) = 0;

  // Bit i enables command button i (New, Open, Save, Start, Undo, Pause,
  // Continue, SaveAll, OpenAll); every call disables Undo.
  virtual void SetCommandButtons(uint16_t mask) = 0;
  virtual void SetUndoEnabled(bool enabled) = 0;
  // Whether a move taken back may be made again; every SetCommandButtons call
  // disables it too.
  virtual void SetRedoEnabled(bool enabled) = 0;
  virtual void SetTimerEnabled(bool enabled) = 0;
  // The caption of the time panel.
  virtual void ShowTime(const std::string& caption) = 0;
  // The window caption.
  virtual void SetCaption(const std::string& caption) = 0;
};
