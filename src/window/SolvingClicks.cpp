// A solving move: the release of the left or right button over a cell while the
// clock runs. The press does nothing, so a click acts where the button comes up.

#include "board/Picking.h"
#include "window/FormMain.h"

void TFormMain::SolvingMouseUp(Qt::MouseButton button, QPointF world) {
  if (Game->Board.Mode != ModeSolving) return;
  if (button != Qt::LeftButton && button != Qt::RightButton) return;
  const TBoard& board = Game->Board;
  const TLatticePos cell = PickCell(world.x(), world.y(), board.RowCount, board.ColCount);
  if (!IsOnBoard(cell, board.RowCount, board.ColCount)) return;
  RunReportingFailures([&] {
    Game->ClickCell(static_cast<uint8_t>(cell.Row), static_cast<uint8_t>(cell.Col),
                    button == Qt::LeftButton ? 0 : 1);
    RepaintBoard();
    // A click that changed nothing counts as a change all the same, and a full
    // board is judged again.
    Game->Modified = true;
    Game->CheckSolved();
  });
}
