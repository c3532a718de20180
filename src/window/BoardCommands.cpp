// The mode switch, a new board of a chosen size, and closing.

#include <QCloseEvent>

#include "board/Board.h"
#include "window/FormMain.h"
#include "window/Panel.h"
#include "window/RadioGroup.h"

void TFormMain::RadioGroupMenuClick() {
  const int item = RadioGroupMenu->ItemIndex();
  PanelMondai->setVisible(item == 0);
  PanelPuzzle->setVisible(item == 1);
  if (item == 0) {
    SetCommandButtons(MaskEditing);
    Game->Board.Mode = ModeEditing;
  } else if (item == 1) {
    // Solving starts with "開始"; a running clock goes on meanwhile.
    SetCommandButtons(MaskSolving);
    Game->Board.Mode = ModeIdle;
  }
}

void TFormMain::ButtonNewClick() {
  if (Game->Modified && !ConfirmWarning("保存してませんが，新しい問題を作りますか ? ")) return;
  Game->Board.ClearBoard();
  DrawFrame();
  RadioGroupSize->SetItemIndex(-1);
  RadioGroupSize->show();
}

void TFormMain::RadioGroupSizeClick() {
  const int item = RadioGroupSize->ItemIndex();
  const TSizePreset& preset = SizePresets.at(static_cast<std::size_t>(item));
  Game->Board.RowCount = preset.RowCount;
  Game->Board.ColCount = preset.ColCount;
  Game->Board.ClearBoard();
  FitToWindow();
  DrawFrame();
  Game->SetProblemName(std::string("Perolanth") + preset.Suffix);
  SaveDialog.FilterIndex = item + 1;
  RadioGroupSize->hide();
}

void TFormMain::ButtonCloseClick() {
  // The question, when there is unsaved work, is the close event's.
  close();
}
