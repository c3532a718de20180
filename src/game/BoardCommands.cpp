// The mode list, a new board, closing.

#include "game/CommandMasks.h"
#include "game/Game.h"

namespace {
constexpr const char* NewQuestion = "保存してませんが，新しい問題を作りますか ? ";
constexpr const char* CloseQuestion = "保存してませんが，終了しますか";
}  // namespace

void TGame::ChooseEditing() {
  View.SetCommandButtons(MaskEditing);
  TheBoard.Mode = ModeEditing;
}

void TGame::ChooseSolving() {
  // Solving starts with Start; a running clock goes on meanwhile.
  View.SetCommandButtons(MaskSolving);
  TheBoard.Mode = ModeIdle;
}

bool TGame::NewBoard() {
  // With no unsaved changes nothing is asked; when the user declines, the board is left as it is.
  if (TheModified && !View.ConfirmWarning(NewQuestion)) return false;
  TheBoard.ClearBoard();
  View.DrawFrame();
  return true;
}

void TGame::NewBoardOfSize(std::size_t preset) {
  // at() throws std::out_of_range for an unknown preset before anything changes; unlike NewBoard,
  // no question about unsaved work is asked here.
  const TSizePreset& size = SizePresets.at(preset);
  TheBoard.RowCount = size.RowCount;
  TheBoard.ColCount = size.ColCount;
  TheBoard.ClearBoard();
  View.FitToWindow();
  View.DrawFrame();
  SetProblemName(std::string("Perolanth") + size.Suffix);
}

// Closing is refused only when there are unsaved changes and the user declines.
bool TGame::MayClose() { return !TheModified || View.ConfirmWarning(CloseQuestion); }
