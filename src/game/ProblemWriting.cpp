#include "files/ProblemText.h"
#include "files/SafeFile.h"
#include "game/Game.h"

void TGame::WriteProblem(const std::filesystem::path& file, bool withGame) {
  WriteFileSafely(file,
                  FormatProblemText(Board, withGame, MoveLog.data(), MoveCount, ElapsedSeconds));
  Modified = false;
}
