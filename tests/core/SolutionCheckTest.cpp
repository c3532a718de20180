/*
 * Drives whole games through TTestGame clicks and checks the verdict that a click on the board
 * brings: which message reaches the view, which cells are dotted while it is shown and afterwards,
 * and whether the game stays in solving mode with its timer on or ends. The NewBestTimeTest
 * fixture plays one problem in a temporary folder with a chosen time and then inspects the record
 * book and the answer file written beside it. It also covers the order of those two writes, an
 * answer write that fails, two games sharing one folder and two separate processes finishing
 * together. Messages are compared as exact strings, so the constants below must match the game's
 * texts byte for byte.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>
#include <utility>
#include <vector>

#include "GameBoards.h"
#include "ProgramRun.h"
#include "TempFolder.h"
#include "base/UserError.h"
#include "files/RecordBook.h"
#include "files/SafeFile.h"
#include "game/CommandMasks.h"

namespace {

// Expected in the "road in two pieces" case and again in the test where each click on the full
// board repeats the verdict.
const std::string DisconnectedText = "すべての道はつながっていないといけません";
// Holds a carriage return in the middle, which the game's text must contain at the same place for
// the comparison to pass.
const std::string PathText = "すべての○を通り，△を通らずに，\rＳからＧに行かないといけません";
const std::string SuccessText = "　　お　め　で　と　う　　";

// Cells that carry a dot, in reading order.
std::vector<std::pair<int, int>> DottedCells(const TTestGame& game) {
  std::vector<std::pair<int, int>> cells;
  const TBoard& board = game.Game->Board();
  // Rows and columns are scanned from 1 up to RowCount and ColCount, row by row, so the result's
  // order is fixed and can be compared with the DotsWhileShown lists exactly as written.
  for (int r = 1; r <= board.RowCount; ++r) {
    for (int c = 1; c <= board.ColCount; ++c) {
      if (board.Cell(r, c).Mark == MarkDot) cells.emplace_back(r, c);
    }
  }
  return cells;
}

// One failing game: Rooms and Marks go to Start one string per row, Moves are clicked in order,
// Message is the only verdict expected, and DotsWhileShown lists in reading order the cells that
// are dotted at the moment that verdict reaches the view.
struct VerdictCase {
  const char* Name;
  std::vector<std::string> Rooms;
  std::vector<std::string> Marks;
  std::vector<TClickStep> Moves;
  std::string Message;
  std::vector<std::pair<int, int>> DotsWhileShown;
};

// Every case expects exactly one message. In "path misses a circle" the cells (1,2) and (1,3)
// between Ｓ at (1,1) and Ｇ at (1,4) are dotted while the message shows, although the circle sits
// at (2,1) off that row.
const std::vector<VerdictCase> FailureCases = {
    {"road in two pieces", {"abcde"}, {"S...G"}, {{1, 2, 0}, {1, 3, 1}, {1, 4, 0}}, DisconnectedText, {}},
    {"path misses a circle", {"abcd", "efgh"}, {"S..G", "o..."},
     {{1, 2, 0}, {1, 3, 0}, {2, 2, 1}, {2, 3, 1}, {2, 4, 1}}, PathText, {{1, 2}, {1, 3}}},
    {"path passes a triangle", {"abcd", "efgh"}, {"Sx.G", "...."},
     {{1, 3, 0}, {2, 1, 1}, {2, 2, 1}, {2, 3, 1}, {2, 4, 1}}, PathText, {{1, 3}}},
    {"no goal", {"abc"}, {"S.."}, {{1, 2, 0}, {1, 3, 0}}, PathText, {}},
    // Left is tried before right, so the search stops at the goal without the circle.
    {"path ends at the first goal reached", {"abcde", "fghij"}, {"G.So.", "....G"},
     {{1, 2, 0}, {1, 5, 0}, {2, 1, 1}, {2, 2, 1}, {2, 3, 1}, {2, 4, 1}}, PathText, {{1, 2}}},
};

TEST(CheckSolved, NamesTheBrokenRuleWithThePathDottedMeanwhile) {
  for (const VerdictCase& t : FailureCases) {
    SCOPED_TRACE(t.Name);
    // A failed assertion ends this case only.
    [&] {
      TTestGame game;
      game.Start(t.Rooms, t.Marks);
      std::vector<std::vector<std::pair<int, int>>> dotsShown;
      // The hook snapshots the dotted cells each time a message arrives, so the dots can be
      // checked as they stood then rather than after the game cleared them.
      game.View.OnMessage = [&](const std::string&) { dotsShown.push_back(DottedCells(game)); };
      for (const TClickStep& m : t.Moves) game.Click(m.Row, m.Col, m.Button);

      ASSERT_EQ(game.View.Messages, std::vector<std::string>{t.Message});
      // dotsShown[0] is read only after the assertion above confirmed exactly one message, so the
      // index is in range.
      EXPECT_EQ(dotsShown[0], t.DotsWhileShown);
      // A failed verdict leaves no dots behind, keeps the game in solving mode and leaves the
      // timer on, so play can go on.
      EXPECT_TRUE(DottedCells(game).empty());
      EXPECT_EQ(game.Game->Board().Mode, ModeSolving);
      EXPECT_TRUE(game.View.TimerEnabled);
    }();
  }
}

TEST(CheckSolved, SaysNothingWhileARoomIsEmpty) {
  TTestGame game;
  // Rooms a and d hold Ｓ and Ｇ and the clicks touch rooms b, c, e, f and g; room h at (2,4) is
  // never clicked, so no verdict and no dots may appear.
  game.Start({"abcd", "efgh"}, {"S..G", "...."});
  for (const TClickStep& m : std::vector<TClickStep>{{1, 2, 0}, {1, 3, 0}, {2, 1, 1}, {2, 2, 1}, {2, 3, 1}}) {
    game.Click(m.Row, m.Col, m.Button);
  }
  EXPECT_TRUE(game.View.Messages.empty());
  EXPECT_TRUE(DottedCells(game).empty());
}

TEST(CheckSolved, RepeatsTheVerdictAtEveryClickOnAWrongFullBoard) {
  TTestGame game;
  game.Start({"abcde"}, {"S...G"});
  // The third click brings the first verdict; the fourth, on the Ｓ cell, and the fifth, repeating
  // the second click, each bring it again, giving three identical messages.
  for (const TClickStep& m : std::vector<TClickStep>{{1, 2, 0}, {1, 3, 1}, {1, 4, 0}, {1, 1, 0}, {1, 3, 1}}) {
    game.Click(m.Row, m.Col, m.Button);
  }
  EXPECT_EQ(game.View.Messages, std::vector<std::string>(3, DisconnectedText));
}

TEST(CheckSolved, SuccessStopsTheClockCongratulatesAndEndsTheGame) {
  TTestGame game;
  game.Start(SolvedRooms, SolvedMarks);
  for (const TClickStep& m : SolvingMoves) game.Click(m.Row, m.Col, m.Button);

  EXPECT_EQ(game.View.Messages, std::vector<std::string>{SuccessText});
  EXPECT_EQ(game.Game->Board().Mode, ModeIdle);
  EXPECT_EQ(game.View.Mask, MaskSolved);
  EXPECT_FALSE(game.View.TimerEnabled);
  // Unlike a failed verdict, success leaves cells dotted afterwards, here (1,2) and (1,3).
  EXPECT_EQ(DottedCells(game), (std::vector<std::pair<int, int>>{{1, 2}, {1, 3}}));

  std::vector<std::string> tail;
  for (const auto& call : game.View.Calls) {
    // Painting and mark updates are dropped, so the last four remaining view calls must be exactly
    // the timer call, the board redraw, the message and the command buttons, in that order.
    if (call.What != "RoomPainted" && call.What != "MarkChanged") tail.push_back(call.What);
  }
  const std::vector<std::string> expected = {"SetTimerEnabled", "BoardChanged", "ShowMessage", "SetCommandButtons"};
  // Guards tail.end() - 4 below against a tail shorter than the expected sequence.
  ASSERT_GE(tail.size(), expected.size());
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), tail.end() - 4));
}

// Plays PerolanthQ in the temporary folder Dir given by TTempFolder; tests seed the record book
// with WriteBook and read it back with ReadBook after the win.
class NewBestTimeTest : public TTempFolder {
 protected:
  // Plays the problem "PerolanthQ" in the given number of seconds.
  void PlayIn(int seconds) {
    OpenToSolve(Game, Dir, "PerolanthQ");
    WinIn(Game, seconds);
  }
  // Like PlayIn, but also asserts that the only message is the success text.
  void SolveIn(int seconds) {
    PlayIn(seconds);
    ASSERT_EQ(Game.View.Messages, std::vector<std::string>{SuccessText});
  }
  // Where the answer to PerolanthQ is expected: in Dir, named after the problem with a _Kotae.txt
  // suffix.
  std::filesystem::path AnswerFile() const { return Dir / "PerolanthQ_Kotae.txt"; }
  TTestGame Game;
};

TEST_F(NewBestTimeTest, NewBestIsRecordedAndLeavesAnAnswerFile) {
  WriteBook("PerolanthP                   5          2026/01/01\r\n");
  SolveIn(42);
  EXPECT_EQ(Game.Game->Times().BestSeconds, 42);
  // Book lines have fixed-width columns and CRLF line ends; the new PerolanthQ line with 42
  // seconds comes after the existing PerolanthP line, which stays as it was.
  EXPECT_EQ(ReadBook(),
            "PerolanthP                   5          2026/01/01\r\n"
            "PerolanthQ                  42          2026/12/17\r\n");

  // The answer file is a saved game of the solution: it replays to the same board.
  TTestGame replay;
  // Opening the answer file must give back the finished game: 42 elapsed seconds, one move per
  // solving click, an identical board snapshot and the success message again.
  replay.Game->OpenProblem(AnswerFile(), true);
  EXPECT_EQ(replay.Game->Times().ElapsedSeconds, 42);
  EXPECT_EQ(replay.Game->Moves().Count, SolvingMoves.size());
  EXPECT_EQ(TakeSnapshot(replay.Game->Board()), TakeSnapshot(Game.Game->Board()));
  EXPECT_EQ(replay.View.Messages, std::vector<std::string>{SuccessText});
}

// Notes, at each write of the book, whether the answer file was there already.
class TAnswerWatchingStore : public TFileStore {
 public:
  explicit TAnswerWatchingStore(std::filesystem::path answer) : Answer(std::move(answer)) {}
  std::optional<std::string> Read(const std::filesystem::path& file) override { return DiskFiles().Read(file); }
  void Write(const std::filesystem::path& file, std::string_view bytes) override {
    // Checked before the write is passed on, so each entry tells whether the answer file already
    // existed when that book write began.
    AnswerThere.push_back(std::filesystem::exists(Answer));
    DiskFiles().Write(file, bytes);
  }
  std::filesystem::path Answer;
  // One entry per Write call on this store, in call order.
  std::vector<bool> AnswerThere;
};

TEST_F(NewBestTimeTest, TheAnswerFileIsWrittenBeforeTheBook) {
  WriteBook("");
  TAnswerWatchingStore store(AnswerFile());
  // Routes the problem's record file traffic through the watching store; the expected {true} then
  // means one book write happened, after the answer file was in place.
  TGameTestAccess::Problem(*Game.Game).Records.Files = &store;
  SolveIn(42);
  EXPECT_EQ(store.AnswerThere, std::vector<bool>{true});
  EXPECT_EQ(ReadBook(), "PerolanthQ                  42          2026/12/17\r\n");
}

TEST_F(NewBestTimeTest, AnAnswerFileThatCannotBeWrittenLeavesTheBookAsItWas) {
  const std::string book = "PerolanthQ                  99          2026/01/01\r\n";
  WriteBook(book);
  // A folder at the answer's path makes the answer write fail. PlayIn is used instead of SolveIn
  // because the TUserError escapes before any message check, and the book must still hold the old
  // 99-second line.
  std::filesystem::create_directory(AnswerFile());
  EXPECT_THROW(PlayIn(42), TUserError);
  EXPECT_EQ(ReadBook(), book);
}

// Two windows on one folder, each opened before either finished: each win reads the
// book again, so the other's line is kept, and a slower time never replaces a better.
TEST_F(NewBestTimeTest, TwoGamesOnOneFolderKeepEveryBestTime) {
  struct TCase {
    const char* What;
    const char* ProblemA;
    int SecondsA;
    const char* ProblemB;
    int SecondsB;
    bool AFinishesFirst;
    std::string Book;
    int BestA;
    int BestB;
    int AnswerSeconds;  // of PerolanthQ's answer file
  };
  const std::string q42 = "PerolanthQ                  42          2026/12/17\r\n";
  const std::string r50 = "PerolanthR                  50          2026/12/17\r\n";
  // In the third case b's 50 is slower than the 42 already in the book, so b's best stays 42. In
  // the fourth, b wins first with 50, then a's 42 replaces the book line and the answer, while b
  // still reports its 50. PerolanthQ's answer therefore holds 42 seconds in every case.
  const TCase cases[] = {
      {"two problems, A wins first", "PerolanthQ", 42, "PerolanthR", 50, true, q42 + r50, 42, 50, 42},
      {"two problems, B wins first", "PerolanthQ", 42, "PerolanthR", 50, false, q42 + r50, 42, 50, 42},
      {"one problem, the slower wins second", "PerolanthQ", 42, "PerolanthQ", 50, true, q42, 42, 42, 42},
      {"one problem, the faster wins second", "PerolanthQ", 42, "PerolanthQ", 50, false, q42, 42, 50, 42},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    // Each case starts with no book, no answer file and fresh games, so nothing carries over from
    // the previous case.
    std::filesystem::remove(BookFile());
    std::filesystem::remove(AnswerFile());
    TTestGame a;
    TTestGame b;
    OpenToSolve(a, Dir, c.ProblemA);
    OpenToSolve(b, Dir, c.ProblemB);
    if (c.AFinishesFirst) {
      WinIn(a, c.SecondsA);
      WinIn(b, c.SecondsB);
    } else {
      WinIn(b, c.SecondsB);
      WinIn(a, c.SecondsA);
    }
    EXPECT_EQ(ReadBook(), c.Book);
    EXPECT_EQ(a.Game->Times().BestSeconds, c.BestA);
    EXPECT_EQ(b.Game->Times().BestSeconds, c.BestB);
    TTestGame replay;
    replay.Game->OpenProblem(AnswerFile(), true);
    EXPECT_EQ(replay.Game->Times().ElapsedSeconds, c.AnswerSeconds);
  }
}

// The same with two processes finishing at once, each holding the book as it was
// before either won.
TEST_F(NewBestTimeTest, TwoGameProcessesFinishingAtOnceKeepBothTimes) {
  // Each round runs in its own numbered subfolder of Dir, so rounds share no files.
  constexpr int Rounds = 50;
  for (int round = 0; round < Rounds; ++round) {
    const std::filesystem::path folder = Dir / std::to_string(round);
    const std::filesystem::path go = folder / "go";
    std::vector<TStartedProgram> players;
    for (const auto& [name, seconds] : {std::pair{"PerolanthQ", "42"}, std::pair{"PerolanthR", "50"}}) {
      std::filesystem::create_directories(folder / name);
      // Each player gets the round folder, its problem, its time in seconds, the ready file the
      // parent waits for and the go file the parent creates once both are ready, and runs in its
      // own scratch folder under the round.
      players.push_back(StartProgram(PEROLANTH_RACE_PLAYER,
                                     {folder.string(), name, seconds, (folder / name / "ready").string(), go.string()},
                                     folder / name));
      // A negative Child means the program could not be started; the assertion ends the whole
      // test.
      ASSERT_GE(players.back().Child, 0) << "round " << round;
    }
    // A player that ended before it was ready is not waited for.
    for (std::size_t k = 0; k < players.size(); ++k) {
      const std::filesystem::path ready = players[k].Scratch / "ready";
      // Polls every millisecond until the ready file appears or the player has exited.
      while (!std::filesystem::exists(ready) && StillRunning(players[k])) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
    // Constructing a temporary ofstream creates the empty go file and closes it at the end of the
    // statement, so both players see it at about the same moment.
    std::ofstream{go};
    for (const TStartedProgram& player : players) {
      const TProgramRun run = FinishProgram(player);
      EXPECT_EQ(run.ExitCode, 0) << "round " << round << ": " << run.Errors;
    }
    // Whichever player writes last, the book must hold both lines, PerolanthQ's before
    // PerolanthR's.
    ASSERT_EQ(ReadWholeFile(folder / RecordBookFileName),
              "PerolanthQ                  42          2026/12/17\r\n"
              "PerolanthR                  50          2026/12/17\r\n")
        << "round " << round;
  }
}

TEST_F(NewBestTimeTest, EqualTimeChangesNeitherBookNorAnswerFile) {
  const std::string book = "PerolanthQ                  42          2026/01/01\r\n";
  WriteBook(book);
  // A time equal to the recorded best is not a new best: the book line stays as it was and no
  // answer file is created.
  SolveIn(42);
  EXPECT_EQ(Game.Game->Times().BestSeconds, 42);
  EXPECT_EQ(ReadBook(), book);
  EXPECT_FALSE(std::filesystem::exists(AnswerFile()));
}

TEST(CheckSolved, ProblemWithoutStartGetsItsOwnVerdict) {
  TTestGame game;
  // An earlier game leaves its S cell behind in the analysis.
  game.Start({"ab"}, {"S."});
  // The second board has no Ｓ. Clicking rooms a and b leaves only Ｇ's room unclicked, and the
  // verdict must name the missing Ｓ instead of repeating PathText, with no dots drawn.
  game.Start({"abc"}, {"..G"});
  game.Click(1, 1, 0);
  game.Click(1, 2, 0);
  ASSERT_EQ(game.View.Messages.size(), 1u);
  EXPECT_NE(game.View.Messages[0].find("Ｓ"), std::string::npos);
  EXPECT_NE(game.View.Messages[0], PathText);
  EXPECT_TRUE(DottedCells(game).empty());
}

TEST(CheckSolved, RingOfSymbolRoomsIsRefusedWithoutEndlessSearch) {
  TTestGame game;
  game.Start({"abc", "def"}, {"So.", "oG."});
  // Rooms a, b, d and e carry Ｓ, a circle, a circle and Ｇ and meet around the 2 by 2 block at the
  // left. After rooms c and f are clicked, the game answers with its refusal and stays in solving
  // mode.
  game.Click(1, 3, 1);
  game.Click(2, 3, 1);
  ASSERT_EQ(game.View.Messages.size(), 1u);
  EXPECT_EQ(game.View.Messages[0], "この問題は解けません：記号のある部屋だけで道がループになっています");
  EXPECT_EQ(game.Game->Board().Mode, ModeSolving);
  EXPECT_TRUE(DottedCells(game).empty());
}

}  // namespace
