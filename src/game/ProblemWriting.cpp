#include "files/ProblemText.h"
#include "files/SafeFile.h"
#include "game/Game.h"

void TGame::SaveProblem(const std::filesystem::path& file, bool withGame) {
  WriteProblem(file, withGame);
  TheProblem.Folder = FolderOf(file);
  if (!withGame) SetProblemName(file.string());
}

void TGame::WriteProblem(const std::filesystem::path& file, bool withGame) {
  WriteFileSafely(file, FormatProblemText(TheBoard, withGame, TheMoves.Moves.data(), TheMoves.Count,
                                          TheTimes.ElapsedSeconds));
  TheModified = false;
}
