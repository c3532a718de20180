// The keys that stand for the mouse on the cursor's cell. Each goes to the game as
// the click it stands for, at the world point the mouse would have been at: Return
// is the left button on the cell while solving, Shift+Return the right one; while
// editing either opens the symbol list, and Ctrl with an arrow clicks the midpoint of
// that side's line. The digits 0 to 4 choose the symbol list's items in their order,
// Delete its blank one.

#include <QPushButton>

#include "board/Picking.h"
#include "display/BoardView.h"
#include "window/Components.h"
#include "window/FormMain.h"
#include "window/SymbolList.h"

namespace {

// The lattice step from a cell's centre to the line on the arrow's side.
std::optional<TLatticePos> SideOf(Qt::Key key) {
  switch (key) {
    case Qt::Key_Up: return TLatticePos{-1, 0};
    case Qt::Key_Down: return TLatticePos{1, 0};
    case Qt::Key_Left: return TLatticePos{0, -1};
    case Qt::Key_Right: return TLatticePos{0, 1};
    default: return std::nullopt;
  }
}

}  // namespace

bool TFormMain::RunCellKey(QKeyCombination keys) {
  const Qt::Key key = keys.key();
  const Qt::KeyboardModifiers modifiers = keys.keyboardModifiers();
  const TBoard& board = TheGame->Board();
  if (key == Qt::Key_Delete && modifiers == Qt::NoModifier) {
    PressForKey(SymbolList->Item(0), *Dialogs);
    return true;
  }
  if (key >= Qt::Key_0 && key < Qt::Key_0 + SymbolList->ItemCount() && modifiers == Qt::NoModifier) {
    PressForKey(SymbolList->Item(key - Qt::Key_0), *Dialogs);
    return true;
  }
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier) {
    // Clicks do nothing while neither editing nor the clock runs: the key says so.
    if (!BoardView->CursorShown() || board.Mode == ModeIdle) {
      Dialogs->Beep();
      return true;
    }
    const bool right = board.Mode == ModeEditing || modifiers == Qt::ShiftModifier;
    const TCellPos cell = BoardView->CursorCell();
    ClickAtLattice(LatticeOfCell(cell), right ? Qt::RightButton : Qt::LeftButton);
    return true;
  }
  // Ctrl with an arrow scrolls as the arrow does while the cursor is hidden.
  const std::optional<TLatticePos> side = SideOf(key);
  if (!side || modifiers != Qt::ControlModifier || !BoardView->CursorShown()) return false;
  const TLatticePos edge = EdgeBesideCell(BoardView->CursorCell(), side->Row, side->Col);
  if (board.Mode != ModeEditing || !IsInteriorEdge(edge.Row, edge.Col, board.RowCount, board.ColCount))
    Dialogs->Beep();
  else
    ClickAtLattice(edge, Qt::LeftButton);
  return true;
}

void TFormMain::ClickAtLattice(TLatticePos site, Qt::MouseButton button) {
  const TBoard& board = TheGame->Board();
  const TWorldPoint point = WorldOfLattice(site.Row, site.Col, board.RowCount, board.ColCount);
  const QPointF world(point.X, point.Y);
  BoardPressed(button, world);
  BoardReleased(button, BoardView->PixelOf(point.X, point.Y), world);
}
