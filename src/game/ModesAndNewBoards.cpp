// The mode list, a new board, closing.

#include "files/ProblemText.h"
#include "game/CommandMasks.h"
#include "game/Game.h"

namespace {
constexpr const char* NewQuestion = "保存してませんが，新しい問題を作りますか ? ";
constexpr const char* CloseQuestion = "保存してませんが，終了しますか";
constexpr const char* MadeSourceName = "自動作成の問題";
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

bool TGame::MayCreate() { return !TheModified || View.ConfirmWarning(NewQuestion); }

bool TGame::MayReplaceBoard() { return TheBoard.IsBlank() || MayCreate(); }

bool TGame::NewBoard() {
  if (!MayCreate()) return false;
  ForgetKeptGame();
  TheBoard.ClearBoard();
  View.BoardCleared();
  return true;
}

void TGame::NewBoardOfSize(std::size_t preset) {
  const TSizePreset& size = SizePresets.at(preset);
  ForgetKeptGame();
  TheBoard.RowCount = size.RowCount;
  TheBoard.ColCount = size.ColCount;
  TheBoard.ClearBoard();
  View.FitToWindow();
  View.BoardCleared();
  SetProblemName(std::string("Perolanth") + size.Suffix);
}

// Parsed like an opened file, so a made problem can never leave the board half set.
void TGame::ShowMadeProblem(const std::string& problemText, std::size_t preset) {
  const TSizePreset& size = SizePresets.at(preset);
  TTextLines lines = TTextLines::FromText(problemText);
  const std::optional<TSavedGame> game = ParseProblem(lines, false, MadeSourceName);
  ForgetKeptGame();
  TheProblem.Lines = std::move(lines);
  ShowParsedProblem(game, false);
  SetProblemName(std::string("Perolanth") + size.Suffix);
  ChooseEditing();
  TheModified = true;
}

bool TGame::MayClose() { return !TheModified || View.ConfirmWarning(CloseQuestion); }
