#pragma once
// What the rule code asks of whoever shows the game: redraw exactly what changed,
// tell the player something, ask a yes/cancel question, switch the commands and
// the clock display. The window implements it; tests implement it with a recorder.

#include <cstdint>
#include <string>
#include <vector>

#include "board/Board.h"

class TGameView {
 public:
  virtual ~TGameView() = default;

  // Lattice coordinates; cells have both odd, edges i + j odd.
  virtual void DrawCell(int i, int j) = 0;
  virtual void DrawEdge(int i, int j) = 0;
  virtual void DrawBoard() = 0;
  // The background, the board area and its grid, without walls, cells or symbols.
  virtual void DrawFrame() = 0;
  // Fits the zoom to the current board size and centres it.
  virtual void FitToWindow() = 0;
  // Lets pending window events run so that what was drawn is shown.
  virtual void ProcessPendingEvents() = 0;
  // Repaints the board surface at once after a solving click.
  virtual void RepaintBoard() = 0;
  // While held, drawing a cell, an edge, the frame or the board may be skipped; the
  // game draws the board once the hold ends. For long runs of changes nobody sees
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
