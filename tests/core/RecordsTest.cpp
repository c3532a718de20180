/*
 * Checks how a problem's name is taken from its file name, and how the best time kept for that
 * name in the folder's record book reaches the caption and the book. The fixture gives each game
 * its own folder. Each test loads the book through TGameTestAccess, names the problem, then reads
 * back Times().BestSeconds, View.Caption or the book text. Failing to save, or to keep a book at
 * all, must leave the game usable, with any new best time still held in memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <unistd.h>
#include <string>

#include "TempFolder.h"
#include "GameTestAccess.h"
#include "RecordingView.h"
#include "TestClock.h"
#include "files/RecordBook.h"
#include "files/SafeFile.h"
#include "files/SampleProblem.h"
#include "game/Game.h"
#include "base/UserError.h"

namespace {

// Every caption these tests expect starts with this text, and the problem name and best time
// follow it.
const std::string CaptionStart = "Quorbelパズル　Perolanth　　　";

struct TNameCase {
  const char* FileName;
  const char* ProblemName;
};

// The cases show the order of the cuts: the path up to the last '/' or '\' goes, then everything
// from the first '_', then everything from the first '.'. So "a.b.c" gives "a", and a leading '_'
// or '.' leaves an empty name.
TEST(ProblemNameTest, DerivesTheProblemNameFromAFileName) {
  const TNameCase cases[] = {
      {"Perolanth", "Perolanth"},
      {"/home/ai/puzzles/PerolanthG.txt", "PerolanthG"},
      {"C:\\Puzzles\\PerolanthH.txt", "PerolanthH"},
      {"/home/ai/win\\mixed/PerolanthS.txt", "PerolanthS"},
      {"/home/ai/my.puzzles/Perolanth.txt", "Perolanth"},  // a dot in a folder name
      {"/home/ai/my_puzzles/Perolanth.txt", "Perolanth"},
      {"/home/ai/Perolanth_.txt", "Perolanth"},           // saved game
      {"/home/ai/Perolanth_Kotae.txt", "Perolanth"},      // answer file
      {"問題.v2_保存.txt", "問題"},                       // "_" cuts first, then "."
      {"a.b.c", "a"},
      {"/home/ai/_hidden.txt", ""},
      {"/home/ai/.txt", ""},
      {"/home/ai/", ""},
      {"", ""},
  };
  // Each failure is tagged with its file name so the failing case can be told apart.
  for (const TNameCase& c : cases) EXPECT_EQ(DeriveProblemName(c.FileName), c.ProblemName) << c.FileName;
}

class RecordsTest : public TTempFolder {
 protected:
  // Points the game's problem folder at the test folder, so records are loaded from Dir and saved
  // into it.
  void SetUp() override {
    TTempFolder::SetUp();
    Game = std::make_unique<TGame>(View, Clock);
    TGameTestAccess::Problem(*Game).Folder = Dir;
  }
  TRecordingView View;
  TTestClock Clock;
  std::unique_ptr<TGame> Game;
};

// "Perolanth" has no line in the book, so BestSeconds stays NoRecordSeconds. "PerolanthG_.txt" and
// "PerolanthH_Kotae.txt" reduce to names that do have lines, and 754 seconds shows as 12分34秒
// because 754 = 12 × 60 + 34. A name found in no line, like 問題, falls back to the no-record
// caption.
TEST_F(RecordsTest, CaptionShowsTheNameAndTheBestTime) {
  WriteBook("PerolanthG                 754          2026/01/02\r\n"
            "PerolanthH                 59\r\n");
  TGameTestAccess::Problem(*Game).Records.LoadRecords(Dir);
  TGameTestAccess::SetProblemName(*Game, Dir.string() + "/Perolanth.txt");
  EXPECT_EQ(Game->Problem().Name, "Perolanth");
  EXPECT_EQ(Game->Times().BestSeconds, NoRecordSeconds);
  EXPECT_EQ(View.Caption, CaptionStart + "Perolanth     60000分 0秒");
  TGameTestAccess::SetProblemName(*Game, "PerolanthG_.txt");
  EXPECT_EQ(Game->Times().BestSeconds, 754);
  EXPECT_EQ(View.Caption, CaptionStart + "PerolanthG        12分34秒");
  TGameTestAccess::SetProblemName(*Game, "PerolanthH_Kotae.txt");
  EXPECT_EQ(View.Caption, CaptionStart + "PerolanthH         0分59秒");
  TGameTestAccess::SetProblemName(*Game, "問題.txt");
  EXPECT_EQ(View.Caption, CaptionStart + "問題     60000分 0秒");
}

// "Perolanth表" in CP932, where the second byte of 表 is a backslash.
TEST_F(RecordsTest, ANameInCp932BytesIsTakenAsItReadsAndFindsItsRecord) {
  WriteBook(std::string("Perolanth\x95\x5c") + std::string(9, ' ') + "       754          2026/01/02\r\n");
  TGameTestAccess::Problem(*Game).Records.LoadRecords(Dir);
  // The 0x5c byte is the tail of a two-byte character, not a folder separator: the name keeps it,
  // and only "_.txt" is cut.
  TGameTestAccess::SetProblemName(*Game, (Dir / "Perolanth\x95\x5c_.txt").string());
  EXPECT_EQ(Game->Problem().Name, "Perolanth表");
  EXPECT_EQ(Game->Times().BestSeconds, 754);
  EXPECT_EQ(View.Caption, CaptionStart + "Perolanth表        12分34秒");
}

TEST_F(RecordsTest, ANewBestTimeIsRecordedWithTodaysDate) {
  TGameTestAccess::Problem(*Game).Records.LoadRecords(Dir);
  // Before any record is saved, ReadBook gives an empty text.
  EXPECT_EQ(ReadBook(), "");
  TGameTestAccess::SetProblemName(*Game, "PerolanthG.txt");
  TGameTestAccess::Times(*Game).ElapsedSeconds = 321;
  Clock.Today = "2027/03/04";
  // Takes ElapsedSeconds as the new best and writes the book line, dated by the test clock's
  // Today.
  TGameTestAccess::RecordBestTime(*Game);
  EXPECT_EQ(Game->Times().BestSeconds, 321);
  EXPECT_EQ(ReadBook(), "PerolanthG                 321          2027/03/04\r\n");
  // Naming the problem again looks the best time up afresh, so the caption shows 5分21秒, as 321 = 5
  // × 60 + 21.
  TGameTestAccess::SetProblemName(*Game, "PerolanthG.txt");
  EXPECT_EQ(View.Caption, CaptionStart + "PerolanthG         5分21秒");
}

TEST_F(RecordsTest, AFailedSaveIsReportedAndKeepsTheNewBestTime) {
  TGameTestAccess::SetProblemName(*Game, "Perolanth");
  // The folder "gone" is never created, so writing the book there fails.
  TGameTestAccess::Problem(*Game).Folder = Dir / "gone";
  TGameTestAccess::Times(*Game).ElapsedSeconds = 99;
  // The save throws TUserError, yet both the game's best time and the in-memory record keep 99.
  EXPECT_THROW(TGameTestAccess::RecordBestTime(*Game), TUserError);
  EXPECT_EQ(Game->Times().BestSeconds, 99);
  EXPECT_EQ(TGameTestAccess::Problem(*Game).Records.FindRecord("Perolanth"), 99);
}

// A folder that cannot hold the book does not refuse the problem: it opens, says
// once why no best time is kept, and shows none.
TEST_F(RecordsTest, AProblemWhoseFolderCannotHoldTheBookOpensWithoutBestTimes) {
  struct TCase {
    const char* What;
    std::function<void(const std::filesystem::path&)> Spoil;
    const char* Reason;  // in the message
  };
  // Each case spoils the book's path in its own way, and Reason is text that must appear in the
  // single message shown.
  const TCase cases[] = {
      {"the book is a folder", [](const std::filesystem::path& book) { std::filesystem::create_directory(book); },
       "フォルダです"},
      {"the book is too large",
       [](const std::filesystem::path& book) { WriteFileSafely(book, std::string(MaxTextFileBytes + 1, ' ')); },
       "大きすぎます"},
      {"the folder is read-only",
       [](const std::filesystem::path& book) {
         // Owner read and execute without write lets the folder be listed and read, but nothing
         // can be created in it.
         std::filesystem::permissions(book.parent_path(), std::filesystem::perms::owner_read |
                                                              std::filesystem::perms::owner_exec);
       },
       "書き込めません"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    // The superuser writes into a read-only folder all the same.
    if (std::string(c.What) == "the folder is read-only" && geteuid() == 0) continue;
    const std::filesystem::path folder = Dir / c.What;
    std::filesystem::create_directory(folder);
    WriteFileSafely(folder / "Kobito.txt", SampleProblem().ToText());
    // The book's path is spoiled after the problem file is written and before it is opened, so
    // only the book is affected.
    c.Spoil(folder / RecordBookFileName);
    // Cleared for each case, so the message count below covers this opening only.
    View.Messages.clear();
    ASSERT_NO_THROW(Game->OpenProblem(folder / "Kobito.txt", true));
    ASSERT_EQ(View.Messages.size(), 1u);
    // rfind from position 0 can match only at the start, so this checks that the message begins
    // with the fixed text.
    EXPECT_EQ(View.Messages[0].rfind("この問題のフォルダには最高記録を残せません", 0), 0u) << View.Messages[0];
    EXPECT_NE(View.Messages[0].find(c.Reason), std::string::npos) << View.Messages[0];
    EXPECT_FALSE(Game->Problem().RecordsKept);
    EXPECT_EQ(Game->Problem().Name, "Kobito");
    EXPECT_EQ(Game->Times().BestSeconds, NoRecordSeconds);
    EXPECT_EQ(View.Caption, CaptionStart + "Kobito     60000分 0秒");
    // Gives write permission back, so the read-only case leaves no folder the test cannot write
    // into.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  }
  // A folder that holds its book behaves as before: the book is made, nothing is said.
  View.Messages.clear();
  // Dir itself has no spoiled book, so opening here keeps records and creates the book empty, as
  // ReadBook's empty text shows.
  WriteFileSafely(Dir / "Kobito.txt", SampleProblem().ToText());
  Game->OpenProblem(Dir / "Kobito.txt", true);
  EXPECT_TRUE(View.Messages.empty());
  EXPECT_TRUE(Game->Problem().RecordsKept);
  EXPECT_EQ(ReadBook(), "");
}

}  // namespace
