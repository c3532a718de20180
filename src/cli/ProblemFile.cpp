/*
 * Reads and writes problem files for the command-line programs. A parse error or a refused write
 * becomes a TUserError carrying the message the application shows.
 */
#include "cli/ProblemFile.h"

#include "base/UserError.h"
#include "files/FileNames.h"
#include "files/ProblemText.h"
#include "files/SafeFile.h"
#include "files/TextLines.h"

std::unique_ptr<TBoard> ReadProblemFile(const std::filesystem::path& file) {
  const TTextLines lines = TTextLines::FromText(ReadWholeFile(file));
  auto board = std::make_unique<TBoard>();
  TProblemText<TBoard> problem{*board};
  // ParseProblemText returns an error only on failure; its Describe names the file as the user
  // gave it.
  if (const std::optional<TParseError> error = ParseProblemText(lines, false, problem)) {
    throw TUserError(error->Describe(ShownFileName(file)));
  }
  // Numbered as the game numbers them, so that an answer's rooms are the board's.
  board->AnalyzeRooms();
  return board;
}

std::string ExistingFileRefusal(const std::filesystem::path& file) {
  return "ファイル「" + ShownFileName(file) + "」はすでにあります：上書きするには --force を付けてください";
}

void WriteNewFile(const std::filesystem::path& file, const std::string& text, bool force) {
  if (force) {
    WriteFileSafely(file, text);
  } else if (!WriteNewFileSafely(file, text)) {
    throw TUserError(ExistingFileRefusal(file));
  }
}
