#include "base/UserError.h"
#include "files/FileNames.h"
#include "files/ProblemText.h"
#include "files/SafeFile.h"
#include "game/Captions.h"
#include "game/CommandMasks.h"
#include "game/Game.h"
#include "game/RoomLimit.h"
#include "game/UnseenReplay.h"

namespace {
constexpr const char* SampleSourceName = "組み込みの例題";
constexpr const char* OpenQuestion = "保存してませんが，新しい問題を開きますか ? ";
constexpr const char* NoRecordsNotice = "この問題のフォルダには最高記録を残せません．最高記録なしで遊べます\r";
}  // namespace

void TGame::OpenSample() {
  View.SetCommandButtons(MaskProblemShown);
  ShowParsedProblem(ParseProblem(TheProblem.Lines, false, SampleSourceName), false);
}

bool TGame::MayOpen() { return !TheModified || View.ConfirmWarning(OpenQuestion); }

// Everything that can refuse the file runs before anything of the game changes: the
// text is parsed onto the scratch board and the folder's record book is loaded into
// a copy. A folder that cannot hold the book refuses nothing: the problem is fine,
// and is played without best times after a word on why.
void TGame::OpenProblem(const std::filesystem::path& file, bool withGame) {
  TTextLines lines = TTextLines::FromText(ReadWholeFile(file));
  const std::filesystem::path folder = FolderOf(file);
  TFolderRecords records = ReadFolderRecords(folder);
  const std::optional<TSavedGame> game = ParseProblem(lines, withGame, ShownFileName(file));

  ForgetKeptGame();
  AdoptProblemSource(folder, records, std::move(lines));
  ShowParsedProblem(game, withGame);
  SetProblemName(file.string());
  if (!withGame) ChooseEditing();
  TellRecordsRefusal(records);
}

TGame::TFolderRecords TGame::ReadFolderRecords(const std::filesystem::path& folder) const {
  TFolderRecords records{TheProblem.Records, {}};
  try {
    records.Book.LoadRecords(folder);
  } catch (const TUserError& failure) {
    records.Refusal = failure.what();
  }
  return records;
}

void TGame::AdoptProblemSource(const std::filesystem::path& folder, TFolderRecords& records, TTextLines lines) {
  TheProblem.Folder = folder;
  TheProblem.Records = std::move(records.Book);
  TheProblem.RecordsKept = records.Refusal.empty();
  TheProblem.Lines = std::move(lines);
}

void TGame::TellRecordsRefusal(const TFolderRecords& records) {
  if (!records.Refusal.empty()) View.ShowMessage(NoRecordsNotice + records.Refusal);
}

bool TGame::OpenGivenProblem(const std::filesystem::path& file) {
  // A text that does not parse as a saved game is opened as one all the same, so
  // that the refusal names what is wrong with it, the appendix included.
  TProblemText<TBoard> probe{*Scratch};
  const bool withGame =
      ParseProblemText(TTextLines::FromText(ReadWholeFile(file)), true, probe) || probe.Game.has_value();
  OpenProblem(file, withGame);
  // Solving waits for Start or Continue, as after choosing it in the mode list.
  if (withGame && TheBoard.Mode == ModeEditing) TheBoard.Mode = ModeIdle;
  return withGame;
}

std::optional<TSavedGame> TGame::ParseProblem(const TTextLines& lines, bool withGame, const std::string& sourceName) {
  TProblemText<TBoard> problem{*Scratch};
  if (const std::optional<TParseError> error = ParseProblemText(lines, withGame, problem)) {
    throw TUserError(error->Describe(sourceName));
  }
  if (withGame) {
    if (const std::optional<std::string> refusal = FindOversizedRoom(*Scratch)) {
      throw TUserError(sourceName + "：" + *refusal);
    }
  }
  return std::move(problem.Game);
}

void TGame::ShowParsedProblem(const std::optional<TSavedGame>& game, bool withGame) {
  TheBoard.RowCount = Scratch->RowCount;
  TheBoard.ColCount = Scratch->ColCount;
  TheBoard.Lattice.CopyBoardRows(Scratch->Lattice, Scratch->RowCount);
  View.FitToWindow();
  View.BoardChanged();
  View.ProcessPendingEvents();
  TheModified = false;
  View.SetCommandButtons(MaskProblemShown);
  View.ShowTime(FormatTime(0));
  TheMoves.Clear();
  // Whether a saved game had a hint is not in its file (the reader of earlier
  // releases refuses anything after the time and after the moves), so every opened
  // game starts without one.
  TheHintTaken = false;
  if (withGame) ContinueSavedGame(game);
}

// The moves go through the same click as the player's, so the colours, the dots and
// the log come back in the saved order. BestSeconds equals the saved time meanwhile,
// so a replay that completes the puzzle is never taken for a new best time.
void TGame::ContinueSavedGame(const std::optional<TSavedGame>& game) {
  ResetRooms();
  if (!game) {
    View.BoardChanged();
    return;
  }
  // The saved game is a paused one: a clock still running from an earlier game would
  // add that game's time to the saved time at its next tick.
  View.SetTimerEnabled(false);
  View.SetUndoEnabled(false);
  TheTimes.BaseSeconds = game->Seconds;
  TheTimes.ElapsedSeconds = game->Seconds;
  TheTimes.BestSeconds = game->Seconds;
  ReplayUnseen(View, ReplayUnderWay, [&] {
    for (const TMoveRec& move : game->Moves) ClickCell(move.Row, move.Col, move.Button);
  });
  View.ProcessPendingEvents();
  View.SetCommandButtons(MaskSavedGame);
  View.ShowTime(FormatTime(TheTimes.BaseSeconds));
  CheckSolved();
}
