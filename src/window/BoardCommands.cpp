// The mode list, a new board of a chosen size, and the symbol list's choice.

#include "board/Picking.h"
#include "display/BoardView.h"
#include "window/EngineTools.h"
#include "window/FormMain.h"
#include "window/Panel.h"
#include "window/RadioGroup.h"
#include "window/SymbolList.h"

void TFormMain::ChooseMode() {
  const int item = RadioGroupMenu->ItemIndex();
  ShowModePanel(item);
  if (item == 0)
    TheGame->ChooseEditing();
  else if (item == 1)
    TheGame->ChooseSolving();
}

void TFormMain::ShowModePanel(int item) {
  RadioGroupMenu->SetItemIndex(item);
  PanelProblem->setVisible(item == 0);
  PanelPuzzle->setVisible(item == 1);
}

void TFormMain::NewBoard() {
  if (!TheGame->NewBoard()) return;
  SizeForMadeProblem = false;
  RadioGroupSize->SetItemIndex(-1);
  RadioGroupSize->show();
}

void TFormMain::ChooseSizeToMake() {
  SizeForMadeProblem = true;
  RadioGroupSize->SetItemIndex(-1);
  RadioGroupSize->show();
}

void TFormMain::ChooseSize() {
  // The list stays shown through play: a size clicked then must not throw a game away.
  if (!TheGame->MayReplaceBoard()) {
    RadioGroupSize->TakeBackClick();
    return;
  }
  const int item = RadioGroupSize->ItemIndex();
  if (SizeForMadeProblem)
    Tools->Generate(static_cast<std::size_t>(item));
  else
    TheGame->NewBoardOfSize(static_cast<std::size_t>(item));
  SizeForMadeProblem = false;
  RadioGroupSize->hide();
}

void TFormMain::PlaceChosenSymbol(TMark mark) {
  TheGame->ChooseSymbol(mark);
  // The pointer goes to the centre of the cell right of the target, which leaves the
  // symbol just placed uncovered.
  const TBoard& board = TheGame->Board();
  const TCellPos cell = TheGame->SymbolTarget();
  const TWorldPoint right = WorldOfCell(cell.Row, cell.Col + 1, board.RowCount, board.ColCount);
  BoardView->PlacePointerAt(right.X, right.Y);
  SymbolList->hide();
}
