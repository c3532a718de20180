// The mode switch, a new board of a chosen size, and closing.

#include "window/FormMain.h"
#include "window/Panel.h"
#include "window/RadioGroup.h"

void TFormMain::RadioGroupMenuClick() {
  const int item = RadioGroupMenu->ItemIndex();
  PanelMondai->setVisible(item == 0);
  PanelPuzzle->setVisible(item == 1);
  if (item == 0)
    Game->ChooseEditing();
  else if (item == 1)
    Game->ChooseSolving();
}

void TFormMain::ButtonNewClick() {
  if (!Game->NewBoard()) return;
  RadioGroupSize->SetItemIndex(-1);
  RadioGroupSize->show();
}

void TFormMain::RadioGroupSizeClick() {
  const int item = RadioGroupSize->ItemIndex();
  Game->NewBoardOfSize(static_cast<std::size_t>(item));
  SaveDialog.FilterIndex = item + 1;
  RadioGroupSize->hide();
}

void TFormMain::ButtonCloseClick() {
  // The question, when there is unsaved work, is the close event's.
  close();
}
