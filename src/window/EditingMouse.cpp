// Releases on the board in editing mode: the left button ends a wall run, the right
// one opens the symbol list over the cell under the pointer.

#include "board/Picking.h"
#include "window/FormMain.h"

void TFormMain::EditingMouseUp(Qt::MouseButton button, int x, int y, QPointF world) {
  if (button == Qt::LeftButton) {
    // Also after a press that started no run: the problem counts as changed.
    Game->EndWallRun();
    return;
  }
  if (button != Qt::RightButton) return;
  const TBoard& board = Game->Board;
  const TLatticePos cell = PickCell(world.x(), world.y(), board.RowCount, board.ColCount);
  if (IsOnBoard(cell, board.RowCount, board.ColCount)) ShowMarkMenu(x, y, cell.Row, cell.Col);
}
