#include <gtest/gtest.h>

#include <filesystem>

#include "GameBoards.h"
#include "RecordBookTempFolder.h"
#include "files/ProblemText.h"
#include "files/SafeFile.h"
#include "base/UserError.h"

namespace {

struct TClickStep {
  int Row;
  int Col;
  int Button;
};

const std::vector<std::string> GameRooms = {"abcd", "efgh"};
const std::vector<std::string> GameMarks = {"S..G", "x..."};
// Leaves the board one room short of solved: a road room, a dot, a bush room, a
// painting taken back by the other button.
const std::vector<TClickStep> UnfinishedMoves = {{1, 2, 0}, {1, 2, 0}, {2, 3, 1}, {2, 3, 0}, {2, 2, 1}, {1, 3, 0}};
const std::vector<TClickStep> SolvingMoves = {{1, 2, 0}, {1, 3, 0}, {2, 2, 1}, {2, 3, 1}, {2, 4, 1}};

void Play(TTestGame& game, const std::vector<TClickStep>& steps) {
  for (const TClickStep& s : steps) game.Click(s.Row, s.Col, s.Button);
}

// The whole file text of the board as it stands, with its game.
std::string SavedText(const TGame& game) {
  return FormatProblemText(game.Board, true, game.MoveLog.data(), game.MoveCount, game.ElapsedSeconds);
}

void LoadText(TGame& game, const std::string& text) { game.MondaiLines = TTextLines::FromText(text); }

std::vector<std::string> CallNames(const TRecordingView& view) {
  std::vector<std::string> names;
  for (const auto& call : view.Calls) names.push_back(call.What);
  return names;
}

TEST(ReadProblem, ReadsTheSampleAndResetsTheWindow) {
  TTestGame game;
  game.Game->Board.Mode = ModeEditing;
  game.Game->Modified = true;
  game.Game->MoveCount = 3;
  game.Game->ReadProblem(false, "sample");
  EXPECT_EQ(game.Game->Board.RowCount, 17);
  EXPECT_EQ(game.Game->Board.ColCount, 17);
  EXPECT_EQ(game.Game->Board.Mode, ModeEditing);
  EXPECT_FALSE(game.Game->Modified);
  EXPECT_EQ(game.Game->MoveCount, 0);
  EXPECT_EQ(CallNames(game.View), (std::vector<std::string>{"FitToWindow", "DrawBoard", "ProcessPendingEvents",
                                                            "SetCommandButtons", "ShowTime"}));
  EXPECT_EQ(game.View.Mask, 267);
  EXPECT_EQ(game.View.TimeCaption, "   0分 0秒");
  EXPECT_EQ(game.Game->Board.Cell(1, 9).Mark, MarkStart);
  EXPECT_EQ(game.Game->Board.Cell(17, 9).Mark, MarkGoal);
}

TEST(ReadProblem, ProblemWithoutGameIsSetUpForPlayAndReplaysNothing) {
  TTestGame source;
  DrawRooms(source.Game->Board, GameRooms, GameMarks);
  TTestGame game;
  LoadText(*game.Game, FormatProblemText(source.Game->Board, false, nullptr, 0, 0));
  game.Game->ReadProblem(true, "Perolanth.txt");
  const TBoard& board = game.Game->Board;
  EXPECT_EQ(board.RoomCount, 8);
  EXPECT_EQ(board.EmptyRooms, 5);
  EXPECT_EQ(game.ColorAt(2, 1), ColorRoad);
  EXPECT_EQ(game.View.Mask, 267);
  EXPECT_EQ(game.Game->MoveCount, 0);
  EXPECT_EQ(game.View.TimeCaption, "   0分 0秒");
}

TEST(ReadProblem, BlankLineAfterTheDrawingIsAnEmptyGame) {
  TTestGame source;
  DrawRooms(source.Game->Board, GameRooms, GameMarks);
  TTestGame game;
  LoadText(*game.Game, FormatProblemText(source.Game->Board, false, nullptr, 0, 0) + "\r\n");
  game.Game->ElapsedSeconds = 77;
  game.Game->ReadProblem(true, "Perolanth_.txt");
  EXPECT_EQ(game.View.Mask, 331);
  EXPECT_EQ(game.Game->ElapsedSeconds, 0);
  EXPECT_EQ(game.Game->BaseSeconds, 0);
  EXPECT_EQ(game.View.TimeCaption, "   0分 0秒");
  EXPECT_EQ(game.Game->MoveCount, 0);
}

class SavedGameTest : public TRecordBookTempFolder {};

TEST_F(SavedGameTest, WrittenGameReadsBackToTheSameBoardLogAndTime) {
  TTestGame first;
  first.Start(GameRooms, GameMarks);
  Play(first, UnfinishedMoves);
  first.Clock.Now += 125.2;
  first.Game->TimerTick();
  first.Game->PauseGame();
  const std::filesystem::path file = Dir / "Perolanth_.txt";
  first.Game->WriteProblem(file, true);
  const TBoardSnapshot saved = TakeSnapshot(first.Game->Board);
  ASSERT_EQ(first.MarkAt(1, 2), MarkDot);

  TTestGame second;
  second.Game->Folder = Dir;
  LoadText(*second.Game, ReadWholeFile(file));
  second.Game->ReadProblem(true, file.string());
  TGame& g = *second.Game;
  EXPECT_EQ(TakeSnapshot(g.Board), saved);
  ASSERT_EQ(g.MoveCount, first.Game->MoveCount);
  for (int k = 1; k <= g.MoveCount; ++k) {
    EXPECT_EQ(g.MoveLog[k].Row, first.Game->MoveLog[k].Row) << k;
    EXPECT_EQ(g.MoveLog[k].Col, first.Game->MoveLog[k].Col) << k;
    EXPECT_EQ(g.MoveLog[k].Button, first.Game->MoveLog[k].Button) << k;
  }
  EXPECT_EQ(g.ElapsedSeconds, 125);
  EXPECT_EQ(g.BaseSeconds, 125);
  EXPECT_EQ(g.BestSeconds, 125);
  EXPECT_EQ(second.View.TimeCaption, "   2分 5秒");
  EXPECT_EQ(second.View.Mask, 331);
  EXPECT_FALSE(second.View.UndoEnabled);
  EXPECT_FALSE(g.Modified);
  EXPECT_TRUE(second.View.Messages.empty());

  // Continued, the clock counts on from the saved time, and undo takes back the
  // replayed moves.
  g.ContinueGame();
  EXPECT_TRUE(second.View.UndoEnabled);
  second.Clock.Now += 4;
  g.TimerTick();
  EXPECT_EQ(g.ElapsedSeconds, 129);
  g.UndoLastMove();
  EXPECT_EQ(second.ColorAt(1, 3), ColorEmpty);
}

TEST_F(SavedGameTest, OpeningASavedGameStopsAClockStillRunning) {
  TTestGame first;
  first.Start(GameRooms, GameMarks);
  Play(first, UnfinishedMoves);
  first.Clock.Now += 42;
  first.Game->TimerTick();
  const std::string saved = SavedText(*first.Game);

  // The mode list lets Open be pressed while a game's clock runs on.
  TTestGame second;
  second.Start(GameRooms, GameMarks);
  ASSERT_TRUE(second.View.TimerEnabled);
  second.Clock.Now += 600;
  LoadText(*second.Game, saved);
  second.Game->ReadProblem(true, "Perolanth_.txt");
  EXPECT_FALSE(second.View.TimerEnabled);
  EXPECT_EQ(second.Game->ElapsedSeconds, 42);
  EXPECT_EQ(second.View.TimeCaption, "   0分42秒");

  second.Game->ContinueGame();
  second.Clock.Now += 3;
  second.Game->TimerTick();
  EXPECT_EQ(second.Game->ElapsedSeconds, 45);
}

TEST_F(SavedGameTest, ReplayThatCompletesThePuzzleIsNoNewBestTime) {
  TTestGame first;
  first.Start(GameRooms, GameMarks);
  first.Clock.Now += 30;
  first.Game->TimerTick();
  Play(first, SolvingMoves);
  ASSERT_EQ(first.View.Messages.size(), 1u);
  const std::filesystem::path file = Dir / "Perolanth_.txt";
  first.Game->WriteProblem(file, true);

  TTestGame second;
  second.Game->Folder = Dir;
  second.Game->ProblemName = "Perolanth";
  second.Game->Board.Mode = ModeSolving;
  LoadText(*second.Game, ReadWholeFile(file));
  second.Game->ReadProblem(true, file.string());
  EXPECT_EQ(second.View.Messages, std::vector<std::string>{"　　お　め　で　と　う　　"});
  EXPECT_EQ(second.Game->Board.Mode, ModeIdle);
  EXPECT_EQ(second.View.Mask, 395);
  EXPECT_EQ(second.Game->BestSeconds, 30);
  EXPECT_FALSE(std::filesystem::exists(Dir / "Perolanth_Kotae.txt"));
  EXPECT_FALSE(std::filesystem::exists(Dir / "RecPerolanth.txt"));
}

struct MalformedCase {
  const char* Name;
  std::string Text;
  std::string Expected;  // part of the message
};

std::vector<MalformedCase> MalformedCases() {
  auto board = std::make_unique<TBoard>();
  DrawRooms(*board, GameRooms, GameMarks);
  const std::string drawing = FormatProblemText(*board, false, nullptr, 0, 0);
  const std::string body = drawing.substr(drawing.find("\r\n") + 2);
  std::string badCell = drawing;
  badCell[badCell.find("|1") + 1] = '7';
  DrawRooms(*board, std::vector<std::string>(17, std::string(17, 'a')));
  return {
      {"size above 126", " 127   4\r\n" + body, "bad.txt の 1 行目："},
      {"cell character", badCell + "   0  10\r\n", "bad.txt の 3 行目："},
      {"move outside the board", drawing + "   1  10\r\n   3   1   0\r\n", "bad.txt の 8 行目："},
      {"button code", drawing + "   1  10\r\n   1   2   2\r\n", "bad.txt の 8 行目："},
      {"fewer moves than counted", drawing + "   2  10\r\n   1   2   0\r\n", "bad.txt の 9 行目："},
      {"room of 289 cells", FormatProblemText(*board, true, nullptr, 0, 0), "289"},
  };
}

TEST(ReadProblem, MalformedSavedGameIsRefusedAndChangesNothing) {
  for (const MalformedCase& t : MalformedCases()) {
    TTestGame game;
    game.Start(GameRooms, GameMarks);
    Play(game, UnfinishedMoves);
    game.Clock.Now += 12;
    game.Game->TimerTick();
    game.Game->ProblemName = "Perolanth";
    const std::string before = SavedText(*game.Game);
    const TBoardSnapshot colours = TakeSnapshot(game.Game->Board);
    game.View.Calls.clear();

    LoadText(*game.Game, t.Text);
    try {
      game.Game->ReadProblem(true, "bad.txt");
      ADD_FAILURE() << t.Name << ": accepted";
    } catch (const TUserError& error) {
      EXPECT_NE(std::string(error.what()).find(t.Expected), std::string::npos) << t.Name << ": " << error.what();
    }
    EXPECT_EQ(SavedText(*game.Game), before) << t.Name;
    EXPECT_EQ(TakeSnapshot(game.Game->Board), colours) << t.Name;
    EXPECT_TRUE(game.View.Calls.empty()) << t.Name;
    EXPECT_EQ(game.Game->Board.Mode, ModeSolving) << t.Name;
    EXPECT_EQ(game.Game->ProblemName, "Perolanth") << t.Name;
    EXPECT_EQ(game.Game->BaseSeconds, 0) << t.Name;
    EXPECT_TRUE(game.Game->Modified) << t.Name;
  }
}

}  // namespace
