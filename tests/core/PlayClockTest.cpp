/*
 * Tests the play clock and the restart of TGame through TTestGame, whose fake clock is moved by
 * adding to Clock.Now and whose recording view keeps timer state, mask, captions, questions,
 * messages and calls. As the cases show, TimerTick sets ElapsedSeconds to BaseSeconds plus the
 * time since the clock started or continued, rounded half to even, and a pause stores the last
 * ticked value as BaseSeconds. StartGame asks before dropping unsaved logged moves and refuses
 * rooms grown too large.
 */
#include <gtest/gtest.h>

#include <regex>

#include "GameBoards.h"
#include "game/Captions.h"
#include "game/CommandMasks.h"

namespace {

// Two rows of four cells, each its own room, so eight rooms; the S and G rooms are the two not
// counted as empty at start.
const std::vector<std::string> ClockRooms = {"abcd", "efgh"};
const std::vector<std::string> ClockMarks = {"S..G", "...."};

TEST(FormatTime, MinutesAndSecondsPaddedWithSpaces) {
  // Minutes fill four places and seconds two, padded with blanks; 600000 s is 10000 minutes, which
  // overflows the four places and widens the text.
  const std::pair<int32_t, std::string> cases[] = {
      {0, "   0分 0秒"}, {65, "   1分 5秒"}, {3599, "  59分59秒"}, {600000, "10000分 0秒"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(FormatTime(seconds), text) << seconds;
}

TEST(PlayClock, StartSetsUpAFreshRunningGame) {
  TTestGame game;
  game.Start(ClockRooms, ClockMarks);
  TGame& g = *game.Game;
  EXPECT_EQ(g.Board().Mode, ModeSolving);
  EXPECT_TRUE(game.View.TimerEnabled);
  EXPECT_EQ(game.View.Mask, MaskRunning);
  EXPECT_EQ(g.Times().BaseSeconds, 0);
  EXPECT_EQ(g.Times().StartTime, game.Clock.Now);
  EXPECT_EQ(g.Board().RoomCount, 8);
  EXPECT_EQ(g.Board().EmptyRooms, 6);
  EXPECT_TRUE(game.View.TimeCaption.empty());  // the display changes at the first tick
  EXPECT_TRUE(game.View.Questions.empty());
}

// The open commands are off while the clock runs, and a dropped file follows them.
TEST(PlayClock, FilesOpenExceptWhileTheClockRuns) {
  TTestGame game;
  TGame& g = *game.Game;
  EXPECT_TRUE(g.OpeningAllowed());
  game.Start(ClockRooms, ClockMarks);
  EXPECT_FALSE(g.OpeningAllowed());
  g.PauseGame();
  EXPECT_TRUE(g.OpeningAllowed());
  g.ContinueGame();
  EXPECT_FALSE(g.OpeningAllowed());
  g.ChooseEditing();
  EXPECT_TRUE(g.OpeningAllowed());
}

TEST(PlayClock, TickRoundsHalfSecondsToEven) {
  // Each case starts a fresh game, so the elapsed time is the fraction alone: 0.5 and 2.5 round
  // down to the even 0 and 2, 1.5 and 3.5 round up to 2 and 4, and 2.5001 goes to 3.
  const std::pair<double, int32_t> cases[] = {
      {0.4, 0}, {0.5, 0}, {1.0, 1}, {1.5, 2}, {2.5, 2}, {2.4999, 2}, {2.5001, 3}, {3.5, 4},
  };
  for (const auto& [after, shown] : cases) {
    TTestGame game;
    game.Start(ClockRooms, ClockMarks);
    game.Clock.Now += after;
    game.Game->TimerTick();
    EXPECT_EQ(game.Game->Times().ElapsedSeconds, shown) << after;
    EXPECT_EQ(game.View.TimeCaption, FormatTime(shown)) << after;
  }
}

TEST(PlayClock, PauseKeepsTheShownTimeAndContinueCountsOn) {
  TTestGame game;
  game.Start(ClockRooms, ClockMarks);
  TGame& g = *game.Game;
  game.Clock.Now += 10.4;
  g.TimerTick();
  game.Clock.Now += 0.5;  // not counted: the pause keeps the value of the last tick
  g.PauseGame();
  EXPECT_EQ(g.Board().Mode, ModeIdle);
  EXPECT_FALSE(game.View.TimerEnabled);
  // BaseSeconds keeps the 10 of the last tick, not 10.9.
  EXPECT_EQ(g.Times().BaseSeconds, 10);
  EXPECT_EQ(game.View.Mask, MaskPaused);

  // The 500 paused seconds must not count: after Continue only the 5 seconds that follow are added
  // to the base of 10, giving 15.
  game.Clock.Now += 500;
  g.ContinueGame();
  EXPECT_EQ(g.Board().Mode, ModeSolving);
  EXPECT_TRUE(game.View.TimerEnabled);
  EXPECT_EQ(game.View.Mask, MaskRunning);
  EXPECT_FALSE(game.View.UndoEnabled);
  game.Clock.Now += 5;
  g.TimerTick();
  EXPECT_EQ(g.Times().ElapsedSeconds, 15);
  EXPECT_EQ(game.View.TimeCaption, "   0分15秒");
}

// The previous game's time must not leak into the new one before its first tick:
// a pause, a save or a solution in that second would take it over.
TEST(PlayClock, NewGameCarriesNoTimeOfThePreviousOne) {
  TTestGame game;
  game.Start(ClockRooms, ClockMarks);
  TGame& g = *game.Game;
  game.Clock.Now += 600;
  g.TimerTick();
  g.PauseGame();

  g.StartGame();
  // The 600 s are gone from ElapsedSeconds at once, though the caption still shows them, so a
  // pause right away keeps 0 as the base.
  EXPECT_EQ(g.Times().ElapsedSeconds, 0);
  EXPECT_EQ(game.View.TimeCaption, FormatTime(600));  // the display changes at the first tick
  g.PauseGame();
  EXPECT_EQ(g.Times().BaseSeconds, 0);
}

TEST(PlayClock, ContinueEnablesUndoWhenMovesWereLogged) {
  TTestGame game;
  game.Start(ClockRooms, ClockMarks);
  game.Click(1, 2, 0);
  game.Game->PauseGame();
  EXPECT_FALSE(game.View.UndoEnabled);
  game.Game->ContinueGame();
  EXPECT_TRUE(game.View.UndoEnabled);
}

TEST(PlayClock, StartAsksOnlyWhenLoggedMovesAreUnsaved) {
  struct Case {
    bool Moves;
    bool Modified;
    bool Asks;
  };
  // Only the last case, with moves logged and the problem modified, asks; every case still
  // restarts.
  const Case cases[] = {{false, false, false}, {false, true, false}, {true, false, false}, {true, true, true}};
  for (const Case& t : cases) {
    TTestGame game;
    game.Start(ClockRooms, ClockMarks);
    if (t.Moves) game.Click(1, 2, 0);
    TGameTestAccess::SetModified(*game.Game, t.Modified);
    game.View.Answers.push_back(true);
    game.Game->StartGame();
    EXPECT_EQ(game.View.Questions.size(), t.Asks ? 1u : 0u) << t.Moves << t.Modified;
    if (t.Asks) {
      EXPECT_EQ(game.View.Questions[0], "最初からやり直しますか ? ");
    }
    EXPECT_EQ(game.Game->Moves().Count, 0);
    EXPECT_EQ(game.ColorAt(1, 2), ColorEmpty);
    EXPECT_EQ(game.Game->Modified(), t.Modified);  // Start leaves it alone
  }
}

TEST(PlayClock, CancelledRestartLeavesTheGameAlone) {
  TTestGame game;
  game.Start(ClockRooms, ClockMarks);
  // Two clicks log two moves and leave the game modified, so the restart asks.
  game.Click(1, 2, 0);
  game.Click(1, 2, 0);
  game.Clock.Now += 7;
  game.Game->TimerTick();
  const TBoardSnapshot before = TakeSnapshot(game.Game->Board());
  const double startTime = game.Game->Times().StartTime;
  game.View.Calls.clear();

  game.Clock.Now += 3;
  game.Game->StartGame();  // no answer scripted: Cancel
  EXPECT_EQ(game.View.Questions.size(), 1u);
  // Only the question reached the view; nothing was redrawn or reset.
  EXPECT_EQ(game.View.Calls.size(), 1u);
  EXPECT_EQ(TakeSnapshot(game.Game->Board()), before);
  EXPECT_EQ(game.Game->Moves().Count, 2);
  // The start time and the 7 ticked seconds stay, although 3 more seconds passed before the
  // question.
  EXPECT_EQ(game.Game->Times().StartTime, startTime);
  EXPECT_EQ(game.Game->Times().ElapsedSeconds, 7);
  EXPECT_EQ(game.Game->Board().Mode, ModeSolving);
}

// Rooms of 128 and 143 cells; taking the wall between them away makes one of 271,
// which a room cannot hold. Start then refuses and the paused game stays as it was.
TEST(PlayClock, StartRefusesARoomOfMoreThan255Cells) {
  TTestGame game;
  // Each row holds 8 'a' and 9 'b' cells, so room a has 128 cells and room b 144; the 'c' in the
  // last cell leaves b with 143 and makes a room of that one cell.
  std::vector<std::string> rooms(16, std::string(8, 'a') + std::string(9, 'b'));
  rooms[15][16] = 'c';
  std::vector<std::string> marks(16, std::string(17, '.'));
  marks[0][0] = 'S';
  game.Start(rooms, marks);
  // Button 1 on the lone corner cell logs one move, so Start has something to ask about.
  game.Click(16, 17, 1);
  game.Game->PauseGame();
  // Lattice column 16 is the edge between columns 8 and 9; making it thin in all 16 rows joins
  // rooms a and b into 128 + 143 = 271 cells.
  for (int r = 1; r <= 16; ++r) game.BoardToSetUp().Lattice(2 * r - 1, 16).Kind = KindThin;
  const TBoardSnapshot before = TakeSnapshot(game.Game->Board());
  // The corner cell's room number must be the same after the refusal.
  const uint16_t roomOfCorner = game.Game->Board().Cell(16, 17).Room;
  game.View.Calls.clear();
  game.View.Answers.push_back(true);

  game.Game->StartGame();
  ASSERT_EQ(game.View.Messages.size(), 1u);
  const std::string& text = game.View.Messages[0];
  EXPECT_NE(text.find("271"), std::string::npos) << text;
  EXPECT_NE(text.find("1 行 1 列"), std::string::npos) << text;
  EXPECT_EQ(game.View.Calls.size(), 2u);  // the question, then the refusal
  EXPECT_EQ(game.Game->Board().Mode, ModeIdle);
  EXPECT_EQ(TakeSnapshot(game.Game->Board()), before);
  EXPECT_EQ(game.Game->Board().Cell(16, 17).Room, roomOfCorner);
  EXPECT_EQ(game.Game->Moves().Count, 1);
}

TEST(SystemClock, MonotonicSecondsAndShortDate) {
  const TSystemClock clock;
  const double first = clock.NowSeconds();
  EXPECT_LE(first, clock.NowSeconds());
  EXPECT_TRUE(std::regex_match(clock.TodayText(), std::regex(R"(\d{4}/\d{2}/\d{2})"))) << clock.TodayText();
}

}  // namespace
