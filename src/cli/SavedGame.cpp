#include "cli/SavedGame.h"

#include "engine/BoardAdapter.h"
#include "game/Clock.h"
#include "game/Game.h"
#include "game/GameView.h"

namespace {

// The replay happens off screen: the game's drawing requests, messages and questions
// have nobody to show them to (a question would be answered no, keeping every file).
class TOffscreenView : public TGameView {
 public:
  void DrawCell(int, int) override {}
  void DrawEdge(int, int) override {}
  void DrawBoard() override {}
  void DrawFrame() override {}
  void FitToWindow() override {}
  void ProcessPendingEvents() override {}
  void RepaintBoard() override {}
  void ShowRefusedRing(const std::vector<TCellPos>&) override {}
  void ShowSymbolList() override {}
  void ShowMessage(const std::string&) override {}
  bool ConfirmWarning(const std::string&) override { return false; }
  void SetCommandButtons(uint16_t) override {}
  void SetUndoEnabled(bool) override {}
  void SetRedoEnabled(bool) override {}
  void SetTimerEnabled(bool) override {}
  void ShowTime(const std::string&) override {}
  void SetCaption(const std::string&) override {}
};

}  // namespace

TSavedPainting ReadSavedPainting(const std::filesystem::path& file) {
  TOffscreenView view;
  const TSystemClock clock;
  auto game = std::make_unique<TGame>(view, clock);
  game->OpenProblem(file, true);
  // The analysis renumbers the rooms of its copy the way the game numbered them.
  auto analysed = std::make_unique<TBoard>(game->Board());
  TSavedPainting saved;
  saved.Puzzle = ReadPuzzle(*analysed);
  saved.Painting = ReadPainting(game->Board(), saved.Puzzle);
  return saved;
}
