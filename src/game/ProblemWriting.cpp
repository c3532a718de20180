/*
 * Writes the board to a file, with the elapsed time and logged moves when asked, and takes that
 * file's folder as the problem's folder. Only a save without the game renames the problem.
 */
#include <optional>
#include <vector>

#include "files/ProblemText.h"
#include "files/SafeFile.h"
#include "game/Game.h"

void TGame::SaveProblem(const std::filesystem::path& file, bool withGame) {
  WriteProblem(file, withGame);
  TheProblem.Folder = FolderOf(file);
  // A save with the game keeps the present name, and so the best time shown.
  if (!withGame) SetProblemName(file.string());
}

void TGame::WriteProblem(const std::filesystem::path& file, bool withGame) {
  std::optional<TSavedGame> game;
  if (withGame) game = SavedGame();
  WriteFileSafely(file, FormatProblemText({TheBoard, std::move(game)}));
  TheModified = false;
}

TSavedGame TGame::SavedGame() const {
  const auto logged = TheMoves.Moves.begin() + 1;  // slot 0 is never used
  return TSavedGame{TheTimes.ElapsedSeconds, std::vector<TMoveRec>(logged, logged + TheMoves.Count)};
}
