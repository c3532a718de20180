// The mouse on the board by mode. While editing, a left press, move and release
// draw a wall run and a right release opens the symbol list over a cell; while the
// clock runs, a left or right release over a cell is a solving move. The press does
// nothing in solving, so a click acts where the button comes up.

#include "board/Picking.h"
#include "game/Game.h"

void TGame::PressOnBoard(double wx, double wy, TButton button) {
  if (TheBoard.Mode == ModeEditing && button == ButtonLeft) StartWallRun(wx, wy);
}

void TGame::MoveOnBoard(double wx, double wy) {
  // A run is under way only in editing mode; without one the move is ignored.
  ExtendWallRun(wx, wy);
}

void TGame::ReleaseOnBoard(double wx, double wy, TButton button) {
  if (TheBoard.Mode == ModeEditing) {
    if (button == ButtonLeft)
      EndWallRun();
    else if (button == ButtonRight)
      OpenSymbolList(wx, wy);
  } else if (TheBoard.Mode == ModeSolving && (button == ButtonLeft || button == ButtonRight)) {
    SolvingClick(wx, wy, button);
  }
}

void TGame::SolvingClick(double wx, double wy, TButton button) {
  const TLatticePos cell = PickCell(wx, wy, TheBoard.RowCount, TheBoard.ColCount);
  if (!IsOnBoard(cell, TheBoard.RowCount, TheBoard.ColCount)) return;
  ClickCell(static_cast<uint8_t>(cell.Row), static_cast<uint8_t>(cell.Col), button);
  View.RepaintBoard();
  // A click that changed nothing counts as a change all the same, and a full board
  // is judged again.
  TheModified = true;
  CheckSolved();
}

void TGame::OpenSymbolList(double wx, double wy) {
  const TLatticePos cell = PickCell(wx, wy, TheBoard.RowCount, TheBoard.ColCount);
  if (!IsOnBoard(cell, TheBoard.RowCount, TheBoard.ColCount)) return;
  TheSymbolTarget = {static_cast<uint8_t>(cell.Row), static_cast<uint8_t>(cell.Col)};
  View.ShowSymbolList();
}

void TGame::ChooseSymbol(TMark mark) {
  ForgetKeptGame();
  SetMark(TheSymbolTarget.Row, TheSymbolTarget.Col, mark);
  TheModified = true;
}
