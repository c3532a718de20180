// The journal of the game in progress, and resuming a kept game.
//
// Every move, undo and hint is one record written at once, so a process killed at
// any moment loses nothing the player did. The clock's ticks add a record when the
// shown time changed, so such a kill loses under a second of play. Records are made
// durable on the disk (fdatasync) at the tick after a move, undo or hint, at a pause
// and at the close: a power cut loses at most the last second of moves, and never
// what was synced. A click itself never waits for the disk.

#include <system_error>

#include "base/UserError.h"
#include "files/FileNames.h"
#include "files/ProblemText.h"
#include "files/SafeFile.h"
#include "game/Captions.h"
#include "game/CommandMasks.h"
#include "game/Game.h"
#include "game/KeptGames.h"
#include "game/UnseenReplay.h"

namespace {
constexpr const char* NotKeptNotice = "このゲームは中断しても続きからできません：";
// A journal stays below the size a file may be read at, undos included.
constexpr std::size_t JournalLimit = MaxTextFileBytes - JournalRecordBytes;
}  // namespace

void TGame::KeepGamesIn(const std::filesystem::path& folder) { KeptGamesFolder = folder; }

void TGame::BeginKeptGame() {
  if (KeptGamesFolder.empty()) return;
  TJournalHeader header{TheTimes.BaseSeconds, TheHintTaken, TheProblem.Name, TheProblem.Folder.string(),
                        FormatProblemText({TheBoard, std::nullopt})};
  // A saved game continued: its moves so far, as its replay made them.
  std::vector<TJournalRecord> records;
  for (int k = 1; k <= TheMoves.Count; ++k)
    records.push_back({TJournalEvent::Move, TheMoves.Moves[k], TheTimes.BaseSeconds});
  try {
    std::filesystem::create_directories(KeptGamesFolder);
    const std::filesystem::path file = KeptGameFile(KeptGamesFolder, header.ProblemText);
    Journal.Begin(file, header, records);
    PruneKeptGames(KeptGamesFolder, file);
  } catch (const std::exception& failure) {
    StopKeeping(failure);
  }
  KeptSeconds = TheTimes.BaseSeconds;
  MoveUnsynced = false;
}

void TGame::KeepRecord(TJournalEvent event, TMoveRec move) {
  if (!Journal.IsOpen() || ReplayUnderWay) return;
  try {
    if (Journal.Bytes() > JournalLimit) throw TUserError("手順が多すぎます");
    KeptSeconds = PlaySecondsNow();
    Journal.Append({event, move, KeptSeconds});
    if (event != TJournalEvent::Time) MoveUnsynced = true;
  } catch (const std::exception& failure) {
    StopKeeping(failure);
  }
}

void TGame::StopKeeping(const std::exception& failure) {
  try {
    Journal.Close();
  } catch (const std::exception&) {
    // The notice below says already that the game is no longer kept.
  }
  View.ShowMessage(NotKeptNotice + std::string(failure.what()));
}

void TGame::ForgetKeptGame() {
  if (!Journal.IsOpen()) return;
  const std::filesystem::path file = Journal.File();
  try {
    Journal.Close();
  } catch (const std::exception&) {
    // It is removed all the same.
  }
  std::error_code error;
  std::filesystem::remove(file, error);
}

void TGame::SyncKeptGame() {
  if (!MoveUnsynced) return;
  MoveUnsynced = false;
  try {
    Journal.Sync();
  } catch (const std::exception& failure) {
    StopKeeping(failure);
  }
}

void TGame::KeepGameInProgress() {
  if (!Journal.IsOpen()) return;
  if (PlaySecondsNow() != KeptSeconds) KeepRecord(TJournalEvent::Time);
  try {
    Journal.Close();
  } catch (const std::exception& failure) {
    View.ShowMessage(NotKeptNotice + std::string(failure.what()));
  }
}

bool TGame::MayResume() { return Journal.IsOpen() || MayOpen(); }

void TGame::ShowKeptGame(const TJournal& journal, const std::filesystem::path& file) {
  const std::optional<TSavedGame> none =
      ParseProblem(TTextLines::FromText(journal.Header.ProblemText), false, ShownFileName(file));
  ShowParsedProblem(none, false);
  ResetRooms();
  View.SetTimerEnabled(false);
  ReplayUnseen(View, ReplayUnderWay, [&] {
    for (const TJournalRecord& record : journal.Records) {
      if (record.Event == TJournalEvent::Move)
        ClickCell(record.Move.Row, record.Move.Col, record.Move.Button);
      else if (record.Event == TJournalEvent::Undo)
        UndoLastMove();
    }
  });
  TheHintTaken = journal.HintTaken();
  TheTimes.BaseSeconds = journal.LastSeconds();
  TheTimes.ElapsedSeconds = TheTimes.BaseSeconds;
}

// Everything that can refuse the journal runs before the board changes, as when a
// file is opened. The game in progress is closed, not given up: it stays in the list,
// and a refused journal leaves it to be kept afresh when it is continued.
void TGame::ResumeGame(const std::filesystem::path& file) {
  // First, as the chosen journal may be this very game's.
  KeepGameInProgress();
  const TJournal journal = ReadJournal(file);
  ParseProblem(TTextLines::FromText(journal.Header.ProblemText), false, ShownFileName(file));
  const std::filesystem::path folder = journal.Header.Folder.empty() ? "." : journal.Header.Folder;
  TFolderRecords records = ReadFolderRecords(folder);

  AdoptProblemSource(folder, records, TTextLines::FromText(journal.Header.ProblemText));
  ShowKeptGame(journal, file);
  SetProblemName(journal.Header.ProblemName);
  TheBoard.Mode = ModeIdle;
  // The moves are on no file yet.
  TheModified = true;
  View.ProcessPendingEvents();
  View.SetCommandButtons(MaskPaused);
  View.ShowTime(FormatTime(TheTimes.BaseSeconds));
  try {
    Journal.Continue(file, journal);
  } catch (const std::exception& failure) {
    StopKeeping(failure);
  }
  KeptSeconds = TheTimes.BaseSeconds;
  MoveUnsynced = false;
  TellRecordsRefusal(records);
  // A game whose winning move was kept but not its end is judged now, as it would have been.
  CheckSolved();
}
