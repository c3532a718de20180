// The journal of a game in progress: its format read back through every kind of
// damage a kill or a disk can leave, and the kept games as the game writes, lists,
// resumes and forgets them.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>

#include "GameBoards.h"
#include "TempFolder.h"
#include "base/UserError.h"
#include "files/GameJournal.h"
#include "files/ProblemText.h"
#include "game/Captions.h"
#include "game/CommandMasks.h"
#include "game/KeptGames.h"

namespace {

// Header written with 65 seconds, the hint taken, a problem name, a folder with non-ASCII
// characters and the problem text; every field is checked after reading back.
const TJournalHeader Header{65, true, "Perolanth", "/somewhere/問題", "  2  2\r\n+-+-+\r\n"};
// One record of each of three events, with seconds rising 3, 4, 9; the Undo and Time records carry
// a zeroed move.
const std::vector<TJournalRecord> Records = {
    {TJournalEvent::Move, {1, 2, 0}, 3},
    {TJournalEvent::Undo, {}, 4},
    {TJournalEvent::Time, {}, 9},
};

// Compares field by field (event, seconds and all three move parts), so records whose move is zero
// still compare; the sizes must match first.
bool SameRecords(const std::vector<TJournalRecord>& read, const std::vector<TJournalRecord>& written) {
  if (read.size() != written.size()) return false;
  for (std::size_t k = 0; k < read.size(); ++k) {
    const TJournalRecord& a = read[k];
    const TJournalRecord& b = written[k];
    if (a.Event != b.Event || a.Seconds != b.Seconds || a.Move.Row != b.Move.Row || a.Move.Col != b.Move.Col ||
        a.Move.Button != b.Move.Button)
      return false;
  }
  return true;
}

class GameJournalTest : public TTempFolder {
 protected:
  std::filesystem::path Journal() const { return Dir / "game.journal"; }
  // Writes the bytes unchanged in binary mode, replacing any earlier journal.
  void WriteRaw(const std::string& bytes) const { std::ofstream(Journal(), std::ios::binary) << bytes; }
};

TEST_F(GameJournalTest, ReadsBackWhatWasWrittenAndLeavesOutATornTail) {
  const std::string whole = FormatJournal(Header, Records);
  // Offset of the last record, valid because a formatted journal ends with whole records of
  // JournalRecordBytes each.
  const std::size_t lastRecord = whole.size() - JournalRecordBytes;
  struct TCase {
    const char* Name;
    std::function<std::string()> Bytes;
    std::size_t WholeRecords;
  };
  // WholeRecords is how many of the three written records must come back: cutting five bytes or
  // flipping a bit in the last record drops that record, while trailing zeros, a repeat of the
  // second record or the last record of another journal are all ignored.
  const std::vector<TCase> cases = {
      {"nothing torn", [&] { return whole; }, 3},
      {"a record cut short", [&] { return whole.substr(0, whole.size() - 5); }, 2},
      {"a record with a changed byte", [&] { std::string b = whole; b[lastRecord + 1] ^= 1; return b; }, 2},
      {"zeros where a record should be", [&] { return whole + std::string(JournalRecordBytes, '\0'); }, 3},
      {"an earlier record again", [&] { return whole + whole.substr(lastRecord - JournalRecordBytes, JournalRecordBytes); }, 3},
      {"a record of another journal",
       [&] {
         // A different header, so this record does not belong to the tested journal even though
         // its event, move and seconds are the same.
         const std::string other = FormatJournal({1, false, "", "", ""}, Records);
         return whole + other.substr(other.size() - JournalRecordBytes);
       },
       3},
  };
  for (const TCase& c : cases) {
    WriteRaw(c.Bytes());
    // The header must survive every case, since all the damage lies after it.
    const TJournal read = ReadJournal(Journal());
    EXPECT_EQ(read.Header.Seconds, 65) << c.Name;
    EXPECT_TRUE(read.Header.HintTaken) << c.Name;
    EXPECT_EQ(read.Header.ProblemName, Header.ProblemName) << c.Name;
    EXPECT_EQ(read.Header.Folder, Header.Folder) << c.Name;
    EXPECT_EQ(read.Header.ProblemText, Header.ProblemText) << c.Name;
    // The expected records are the first WholeRecords of Records.
    const std::vector<TJournalRecord> expected(Records.begin(), Records.begin() + static_cast<long>(c.WholeRecords));
    EXPECT_TRUE(SameRecords(read.Records, expected)) << c.Name;

    // Continued after its last whole record, the torn tail gone: a new record is read.
    TJournalFile file;
    // Continue must write on from the last whole record, so the reread gives exactly the expected
    // records plus the new one, with no damaged or foreign bytes between them.
    file.Continue(Journal(), read);
    file.Append({TJournalEvent::Hint, {}, 70});
    file.Close();
    std::vector<TJournalRecord> continued = expected;
    continued.push_back({TJournalEvent::Hint, {}, 70});
    EXPECT_TRUE(SameRecords(ReadJournal(Journal()).Records, continued)) << c.Name;
    // LastSeconds is the seconds of the newest record, here the appended 70.
    EXPECT_EQ(ReadJournal(Journal()).LastSeconds(), 70) << c.Name;
  }
}

TEST_F(GameJournalTest, ADamagedHeaderIsRefusedNamingTheFile) {
  const std::string whole = FormatJournal(Header, Records);
  // The damage is, in order: no bytes at all, a different first ten-byte line, a cut at byte 20, a
  // bit flip at byte 40, and byte 11 set to 0x7F.
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"another kind of file", "  17  17\r\n" + whole.substr(10)},
      {"cut inside the header", whole.substr(0, 20)},
      {"a changed byte of the problem", [&] { std::string b = whole; b[40] ^= 0x20; return b; }()},
      {"a length past the end", [&] { std::string b = whole; b[11] = 0x7F; return b; }()},
  };
  for (const auto& [name, bytes] : cases) {
    WriteRaw(bytes);
    try {
      ReadJournal(Journal());
      ADD_FAILURE() << name << " was read";
    } catch (const TUserError& refusal) {
      // Only the file name is required in the message, so the wording around it is free.
      EXPECT_NE(std::string(refusal.what()).find("game.journal"), std::string::npos) << name << ": " << refusal.what();
    }
  }
}

// Two small problems that differ, and the moves that solve the first.
const std::vector<std::string> LineRooms = {"abcd", "efgh"};
// S on the first cell and G on the last cell of the top row; the second row is bare.
const std::vector<std::string> LineMarks = {"S..G", "...."};
// Joins (2,2) and (2,3) into one room, so this is a different problem of the same size.
const std::vector<std::string> OtherRooms = {"abcd", "effg"};
// Road on (1,2) and (1,3), then bush over the whole second row: the moves that finish LineRooms.
const std::vector<TClickStep> LineSolution = {{1, 2, 0}, {1, 3, 0}, {2, 1, 1}, {2, 2, 1}, {2, 3, 1}, {2, 4, 1}};

class KeptGamesTest : public TTempFolder {
 protected:
  std::filesystem::path Kept() const { return Dir / "kept"; }
  // A game that keeps its games in progress, started on the given board.
  std::unique_ptr<TTestGame> StartKept(const std::vector<std::string>& rooms,
                                       const std::vector<std::string>& marks = LineMarks) {
    auto game = std::make_unique<TTestGame>();
    // Must come before Start so that the game is journaled from its first move.
    game->Game->KeepGamesIn(Kept());
    game->Start(rooms, marks);
    return game;
  }
  std::vector<TKeptGame> List(std::vector<std::string>& damaged) const {
    // The callback does nothing with each board; names of damaged journals go into damaged.
    return ListKeptGames(Kept(), [](const TBoard&) {}, damaged);
  }
  std::size_t JournalCount() const {
    std::error_code error;
    std::size_t count = 0;
    // Counts only regular files; if the folder is missing, error is set, the loop never runs and
    // the count is 0.
    for (const auto& entry : std::filesystem::directory_iterator(Kept(), error)) count += entry.is_regular_file();
    return count;
  }
};

// The process ends without a word (the game is destroyed without its close): the
// next one lists the game and resumes it as it stood, paused.
TEST_F(KeptGamesTest, AGameEndedAtAnyMomentComesBackWithItsMovesUndosTimeAndHint) {
  TBoardSnapshot left;
  TMoveLog moves;
  {
    auto game = StartKept(LineRooms);
    // Advances the test clock, and the tick makes the game take in the 7 seconds.
    game->Clock.Now += 7;
    game->Game->TimerTick();
    Play(*game, {{1, 2, 0}, {2, 1, 1}, {1, 2, 0}, {2, 2, 1}});
    game->Game->UndoLastMove();
    game->Game->TakeHint();
    game->Game->PauseGame();
    game->Clock.Now += 100;  // paused: not counted
    game->Game->ContinueGame();
    game->Clock.Now += 5.4;
    Play(*game, {{1, 3, 1}});
    left = TakeSnapshot(game->Game->Board());
    // Taken before the end of the block destroys the game without a close.
    moves = game->Game->Moves();
  }
  std::vector<std::string> damaged;
  const std::vector<TKeptGame> listed = List(damaged);
  EXPECT_TRUE(damaged.empty());
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].Rows, 2);
  EXPECT_EQ(listed[0].Cols, 4);
  EXPECT_EQ(listed[0].MoveCount, moves.Count);
  // Counted time is 7 + 5.4 = 12.4 seconds, with the 100 paused seconds left out, and it lists as
  // the whole 12.
  EXPECT_EQ(listed[0].Seconds, 12);

  // A new game in the same folder, standing in for the next process.
  TTestGame next;
  next.Game->KeepGamesIn(Kept());
  next.Game->ResumeGame(listed[0].File);
  TGame& g = *next.Game;
  EXPECT_EQ(TakeSnapshot(g.Board()), left);
  ASSERT_EQ(g.Moves().Count, moves.Count);
  for (int k = 1; k <= moves.Count; ++k) {
    EXPECT_EQ(g.Moves().Moves[k].Row, moves.Moves[k].Row) << k;
    EXPECT_EQ(g.Moves().Moves[k].Col, moves.Moves[k].Col) << k;
    EXPECT_EQ(g.Moves().Moves[k].Button, moves.Moves[k].Button) << k;
  }
  EXPECT_EQ(g.Times().ElapsedSeconds, 12);
  EXPECT_TRUE(g.HintTaken());
  // The resumed game comes back paused: idle board, pause mask, and the caption showing the kept
  // 12 seconds.
  EXPECT_EQ(g.Board().Mode, ModeIdle);
  EXPECT_EQ(next.View.Mask, MaskPaused);
  EXPECT_EQ(next.View.TimeCaption, FormatTime(12));

  // Continued, the clock goes on from the kept time and the journal takes the new moves.
  g.ContinueGame();
  next.Clock.Now += 3;
  g.TimerTick();
  Play(next, {{1, 3, 0}, {1, 3, 0}});
  // 12 kept seconds + 3 new ones = 15.
  EXPECT_EQ(g.Times().ElapsedSeconds, 15);
  // Destroyed again without a close, so the journal must already hold the two new moves and the
  // time.
  next.Game.reset();
  TTestGame third;
  // Resumes from the file path alone, without KeepGamesIn.
  third.Game->ResumeGame(listed[0].File);
  EXPECT_EQ(third.Game->Moves().Count, moves.Count + 2);  // the bush emptied, then road
  EXPECT_EQ(third.Game->Times().ElapsedSeconds, 15);
}

TEST_F(KeptGamesTest, OneGamePerProblemAndTheNewestTwentyNewestFirst) {
  // Boards of one row of rooms: the k-th has k + 1 rooms, so each is a problem of its own.
  const auto rowOf = [](std::size_t k) { return std::string(k + 1, 'a') + std::string(1, 'b'); };
  // S, then k dots, then G: k + 2 marks, matching rowOf(k), which is k + 1 'a' rooms plus one 'b'.
  const auto marksOf = [](std::size_t k) { return "S" + std::string(k, '.') + "G"; };
  // One reference time for every write time set below.
  const auto now = std::filesystem::file_time_type::clock::now();
  // Starts a kept game, keeps it as if closing, and returns its journal's path.
  const auto start = [&](std::size_t k) {
    auto game = StartKept({rowOf(k)}, {marksOf(k)});
    game->Game->KeepGameInProgress();
    // The path comes from the problem text, so the same board always maps to the same journal.
    return KeptGameFile(Kept(), FormatProblemText({game->Game->Board(), std::nullopt}));
  };
  // Written a minute apart, the first the oldest; the 21st to begin removes it.
  for (std::size_t k = 0; k <= KeptGamesLimit; ++k)
    std::filesystem::last_write_time(start(k), now - std::chrono::minutes(60 - k));
  // KeptGamesLimit + 1 games were started, of widths 2 to KeptGamesLimit + 2; the oldest, width 2,
  // was removed.
  EXPECT_EQ(JournalCount(), KeptGamesLimit);
  // The same problem again keeps one journal, now the newest.
  start(10);
  // start(10) has width 12, which is already kept, so its journal is rewritten rather than added.
  EXPECT_EQ(JournalCount(), KeptGamesLimit);
  std::vector<std::string> damaged;
  const std::vector<TKeptGame> listed = List(damaged);
  ASSERT_EQ(listed.size(), KeptGamesLimit);
  std::vector<int> sizes;
  for (const TKeptGame& game : listed) sizes.push_back(game.Cols);
  // Newest first: width 12, just rewritten, then the others by falling write time, which is
  // falling width from KeptGamesLimit + 2 down to 3, skipping 12.
  std::vector<int> expected = {12};
  for (int cols = static_cast<int>(KeptGamesLimit) + 2; cols >= 3; --cols)
    if (cols != 12) expected.push_back(cols);
  EXPECT_EQ(sizes, expected);
  // Equal times are allowed; LastPlayed must only never rise down the list.
  for (std::size_t k = 1; k < listed.size(); ++k) EXPECT_GE(listed[k - 1].LastPlayed, listed[k].LastPlayed) << k;
}

// What ends a game ends its journal; a pause, a close or a mode switch does not.
TEST_F(KeptGamesTest, AFinishedOrGivenUpGameLeavesTheList) {
  // Each case runs after one move, a pause and a continue; only the first three keep the journal.
  const std::pair<const char*, std::function<void(TTestGame&)>> cases[] = {
      {"paused", [](TTestGame& game) { game.Game->PauseGame(); }},
      {"closed", [](TTestGame& game) { game.Game->KeepGameInProgress(); }},
      {"switched to editing", [](TTestGame& game) { game.Game->ChooseEditing(); }},
      {"solved", [](TTestGame& game) { Play(game, LineSolution); }},
      {"new board",
       [](TTestGame& game) {
         // Queues a true answer for the view to give; with it, NewBoard must return true.
         game.View.Answers.push_back(true);
         ASSERT_TRUE(game.Game->NewBoard());
       }},
      {"new board of a size", [](TTestGame& game) { game.Game->NewBoardOfSize(0); }},
      {"a problem opened",
       [this](TTestGame& game) {
         game.Game->OpenProblem(WriteFile("Other.txt", FormatProblemText({game.Game->Board(), std::nullopt})), false);
       }},
      {"a wall drawn",
       [](TTestGame& game) {
         game.Game->ChooseEditing();
         game.Game->PressOnBoard(0, -1, ButtonLeft);
         game.Game->ReleaseOnBoard(0, -1, ButtonLeft);
       }},
      {"a symbol chosen",
       [](TTestGame& game) {
         game.Game->ChooseEditing();
         game.Game->ReleaseOnBoard(-1, 1, ButtonRight);
         game.Game->ChooseSymbol(MarkCircle);
       }},
  };
  for (const auto& [name, end] : cases) {
    // Clears the folder so each case counts only its own journal.
    std::filesystem::remove_all(Kept());
    auto game = StartKept(LineRooms);
    Play(*game, {{1, 2, 0}});
    game->Game->PauseGame();
    game->Game->ContinueGame();
    end(*game);
    // Only these three names keep the journal.
    const bool kept = std::string_view(name) == "paused" || std::string_view(name) == "closed" ||
                      std::string_view(name) == "switched to editing";
    EXPECT_EQ(JournalCount(), kept ? 1u : 0u) << name;
    // Only the solved case may leave a message.
    EXPECT_TRUE(game->View.Messages.empty() || std::string_view(name) == "solved") << name;
  }
}

TEST_F(KeptGamesTest, ADamagedJournalIsSkippedAndNamedAndTheOthersStay) {
  StartKept(LineRooms)->Game->KeepGameInProgress();
  auto other = StartKept(OtherRooms);
  other->Game->KeepGameInProgress();
  // The journal of the other problem, found from its problem text.
  const std::filesystem::path damagedFile = KeptGameFile(Kept(), FormatProblemText({other->Game->Board(), std::nullopt}));
  std::string bytes = ReadWholeFile(damagedFile);
  // Flips the low bit of byte 30 and writes the result back under the same name.
  bytes[30] ^= 0x01;
  WriteFileSafely(damagedFile, bytes);

  std::vector<std::string> damaged;
  const std::vector<TKeptGame> listed = List(damaged);
  ASSERT_EQ(listed.size(), 1u);
  // The damaged journal is left out of the list but named in damaged, and the file stays on disk.
  ASSERT_EQ(damaged.size(), 1u);
  EXPECT_NE(damaged[0].find(damagedFile.filename().string()), std::string::npos) << damaged[0];
  EXPECT_TRUE(std::filesystem::exists(damagedFile));
  TTestGame next;
  // Resuming the damaged journal throws and leaves the new game with no moves.
  EXPECT_THROW(next.Game->ResumeGame(damagedFile), TUserError);
  EXPECT_EQ(next.Game->Moves().Count, 0);
  // The undamaged journal still resumes: it is the four-column line board.
  next.Game->ResumeGame(listed[0].File);
  EXPECT_EQ(next.Game->Board().ColCount, 4);
}

// A kept game is judged against the record book of its folder, with the time it
// was kept with: a best time counts as if the game had never stopped.
TEST_F(KeptGamesTest, AResumedGameSetsABestTimeWithItsWholeTime) {
  {
    auto game = StartKept(LineRooms);
    // Gives the game a folder and name, so the solve is judged against Dir's record book.
    TGameTestAccess::Problem(*game->Game).Folder = Dir;
    TGameTestAccess::SetProblemName(*game->Game, "Line");
    // Started again so the journal header carries the name and the folder.
    game->Game->StartGame();  // again, now with its name and folder
    game->Clock.Now += 30;
    game->Game->TimerTick();
    Play(*game, {{1, 2, 0}, {1, 3, 0}});
    game->Game->PauseGame();
  }
  std::vector<std::string> damaged;
  TTestGame next;
  next.Game->KeepGamesIn(Kept());
  next.Game->ResumeGame(List(damaged).at(0).File);
  EXPECT_EQ(next.Game->Problem().Name, "Line");
  next.Game->ContinueGame();
  next.Clock.Now += 12;
  next.Game->TimerTick();
  // The rest of LineSolution, after the first two moves played before the pause.
  Play(next, {{2, 1, 1}, {2, 2, 1}, {2, 3, 1}, {2, 4, 1}});
  EXPECT_EQ(next.View.Messages.back(), "　　お　め　で　と　う　　");
  // 30 kept seconds + 12 new = 42, the whole time; the book line is the name padded to 28 columns,
  // then 42.
  EXPECT_EQ(ReadBook().substr(0, 30), "Line" + std::string(24, ' ') + "42") << ReadBook();
  // Solving removes the journal.
  EXPECT_EQ(JournalCount(), 0u);
}

}  // namespace
