#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>

#include "GameBoards.h"
#include "TempFolder.h"
#include "base/UserError.h"
#include "files/ProblemText.h"
#include "files/SafeFile.h"
#include "game/CommandMasks.h"

namespace {

const std::vector<std::string> GameRooms = {"abcd", "efgh"};
const std::vector<std::string> GameMarks = {"S..G", "x..."};
// Leaves the board one room short of solved: a road room, a dot, a bush room, a
// painting taken back by the other button.
const std::vector<TClickStep> UnfinishedMoves = {{1, 2, 0}, {1, 2, 0}, {2, 3, 1}, {2, 3, 0}, {2, 2, 1}, {1, 3, 0}};
const std::vector<TClickStep> SolvingMoves = {{1, 2, 0}, {1, 3, 0}, {2, 2, 1}, {2, 3, 1}, {2, 4, 1}};

// The whole file text of the board as it stands, with its game.
std::string SavedText(const TGame& game) { return FormatProblemText({game.Board(), game.SavedGame()}); }

std::vector<std::string> CallNames(const TRecordingView& view) {
  std::vector<std::string> names;
  for (const auto& call : view.Calls) names.push_back(call.What);
  return names;
}

class OpenProblem : public TTempFolder {};

TEST(OpenSample, ReadsTheSampleAndResetsTheWindow) {
  TTestGame game;
  TGameTestAccess::Board(*game.Game).Mode = ModeEditing;
  TGameTestAccess::SetModified(*game.Game, true);
  TGameTestAccess::Moves(*game.Game).Count = 3;
  game.Game->OpenSample();
  EXPECT_EQ(game.Game->Board().RowCount, 17);
  EXPECT_EQ(game.Game->Board().ColCount, 17);
  EXPECT_EQ(game.Game->Board().Mode, ModeEditing);
  EXPECT_FALSE(game.Game->Modified());
  EXPECT_EQ(game.Game->Moves().Count, 0);
  EXPECT_EQ(CallNames(game.View), (std::vector<std::string>{"SetCommandButtons", "FitToWindow", "BoardChanged",
                                                            "ProcessPendingEvents", "SetCommandButtons", "ShowTime"}));
  EXPECT_EQ(game.View.Mask, MaskProblemShown);
  EXPECT_EQ(game.View.TimeCaption, "   0分 0秒");
  EXPECT_EQ(game.Game->Board().Cell(1, 9).Mark, MarkStart);
  EXPECT_EQ(game.Game->Board().Cell(17, 9).Mark, MarkGoal);
}

TEST_F(OpenProblem, ProblemWithoutGameIsSetUpForPlayAndReplaysNothing) {
  TTestGame source;
  DrawRooms(source.BoardToSetUp(), GameRooms, GameMarks);
  TTestGame game;
  game.Game->OpenProblem(WriteFile("Perolanth.txt", FormatProblemText({source.Game->Board()})), true);
  const TBoard& board = game.Game->Board();
  EXPECT_EQ(board.RoomCount, 8);
  EXPECT_EQ(board.EmptyRooms, 5);
  EXPECT_EQ(game.ColorAt(2, 1), ColorRoad);
  EXPECT_EQ(game.View.Mask, MaskProblemShown);
  EXPECT_EQ(game.Game->Moves().Count, 0);
  EXPECT_EQ(game.View.TimeCaption, "   0分 0秒");
}

TEST_F(OpenProblem, BlankLineAfterTheDrawingIsAnEmptyGame) {
  TTestGame source;
  DrawRooms(source.BoardToSetUp(), GameRooms, GameMarks);
  TTestGame game;
  TGameTestAccess::Times(*game.Game).ElapsedSeconds = 77;
  game.Game->OpenProblem(WriteFile("Perolanth_.txt", FormatProblemText({source.Game->Board()}) + "\r\n"), true);
  EXPECT_EQ(game.View.Mask, MaskSavedGame);
  EXPECT_EQ(game.Game->Times().ElapsedSeconds, 0);
  EXPECT_EQ(game.Game->Times().BaseSeconds, 0);
  EXPECT_EQ(game.View.TimeCaption, "   0分 0秒");
  EXPECT_EQ(game.Game->Moves().Count, 0);
}

using SavedGameTest = OpenProblem;

TEST_F(SavedGameTest, WrittenGameReadsBackToTheSameBoardLogAndTime) {
  TTestGame first;
  first.Start(GameRooms, GameMarks);
  Play(first, UnfinishedMoves);
  first.Clock.Now += 125.2;
  first.Game->TimerTick();
  first.Game->PauseGame();
  const std::filesystem::path file = Dir / "Perolanth_.txt";
  first.Game->SaveProblem(file, true);
  const TBoardSnapshot saved = TakeSnapshot(first.Game->Board());
  ASSERT_EQ(first.MarkAt(1, 2), MarkDot);

  TTestGame second;
  second.Game->OpenProblem(file, true);
  TGame& g = *second.Game;
  EXPECT_EQ(TakeSnapshot(g.Board()), saved);
  ASSERT_EQ(g.Moves().Count, first.Game->Moves().Count);
  for (int k = 1; k <= g.Moves().Count; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(g.Moves().Moves[k].Row, first.Game->Moves().Moves[k].Row);
    EXPECT_EQ(g.Moves().Moves[k].Col, first.Game->Moves().Moves[k].Col);
    EXPECT_EQ(g.Moves().Moves[k].Button, first.Game->Moves().Moves[k].Button);
  }
  EXPECT_EQ(g.Times().ElapsedSeconds, 125);
  EXPECT_EQ(g.Times().BaseSeconds, 125);
  EXPECT_EQ(second.View.TimeCaption, "   2分 5秒");
  EXPECT_EQ(second.View.Mask, MaskSavedGame);
  EXPECT_FALSE(second.View.UndoEnabled);
  EXPECT_FALSE(g.Modified());
  EXPECT_TRUE(second.View.Messages.empty());

  // Continued, the clock counts on from the saved time, and undo takes back the
  // replayed moves.
  g.ContinueGame();
  EXPECT_TRUE(second.View.UndoEnabled);
  second.Clock.Now += 4;
  g.TimerTick();
  EXPECT_EQ(g.Times().ElapsedSeconds, 129);
  g.UndoLastMove();
  EXPECT_EQ(second.ColorAt(1, 3), ColorEmpty);
}

// The replayed moves are drawn while the view holds its drawing, and the board is
// drawn once when the hold ends.
TEST_F(SavedGameTest, ReplayIsDrawnOnceAtTheEnd) {
  TTestGame first;
  first.Start(GameRooms, GameMarks);
  Play(first, UnfinishedMoves);
  TTestGame second;
  second.Game->OpenProblem(WriteFile("Perolanth_.txt", SavedText(*first.Game)), true);
  const std::vector<std::string> names = CallNames(second.View);
  const auto held = std::find(names.begin(), names.end(), "HoldDrawing");
  ASSERT_NE(held, names.end());
  EXPECT_EQ(second.View.Calls[held - names.begin()].A, 1);
  const auto cellDrawn = [](const std::string& name) { return name == "RoomPainted" || name == "MarkChanged"; };
  EXPECT_FALSE(std::any_of(names.begin(), held, cellDrawn));
  const auto released = std::find(held + 1, names.end(), "HoldDrawing");
  ASSERT_NE(released, names.end());
  EXPECT_EQ(second.View.Calls[released - names.begin()].A, 0);
  EXPECT_TRUE(std::any_of(held, released, cellDrawn));
  EXPECT_FALSE(std::any_of(released, names.end(), cellDrawn));
  ASSERT_NE(released + 1, names.end());
  EXPECT_EQ(*(released + 1), "BoardChanged");
}

// A saved game may hold a move that closes a ring (written by hand or by another
// program): the replay leaves it out as the click does, and shows no ring, which
// nobody would see; the next refused click shows its ring again.
TEST_F(SavedGameTest, ReplayLeavesOutARingMoveWithoutShowingIt) {
  TTestGame first;
  first.Start({"ab", "cd"}, {"S.", ".G"});
  const std::string text = FormatProblemText({first.Game->Board(), TSavedGame{30, {{1, 2, 0}, {2, 1, 0}, {2, 1, 1}}}});
  TTestGame second;
  second.Game->OpenProblem(WriteFile("Perolanth_.txt", text), true);
  EXPECT_TRUE(second.View.RefusedRings.empty());
  ASSERT_EQ(second.Game->Moves().Count, 2);
  EXPECT_EQ(second.Game->Moves().Moves[2].Button, 1);
  EXPECT_EQ(second.ColorAt(2, 1), ColorBush);
  second.Game->ContinueGame();
  second.Game->UndoLastMove();
  second.Click(2, 1, 0);
  EXPECT_EQ(second.ColorAt(2, 1), ColorEmpty);
  EXPECT_EQ(second.View.RefusedRings.size(), 1u);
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
  second.Game->OpenProblem(WriteFile("Perolanth_.txt", saved), true);
  EXPECT_FALSE(second.View.TimerEnabled);
  EXPECT_EQ(second.Game->Times().ElapsedSeconds, 42);
  EXPECT_EQ(second.View.TimeCaption, "   0分42秒");

  second.Game->ContinueGame();
  second.Clock.Now += 3;
  second.Game->TimerTick();
  EXPECT_EQ(second.Game->Times().ElapsedSeconds, 45);
}

TEST_F(SavedGameTest, ReplayThatCompletesThePuzzleIsNoNewBestTime) {
  TTestGame first;
  first.Start(GameRooms, GameMarks);
  first.Clock.Now += 30;
  first.Game->TimerTick();
  Play(first, SolvingMoves);
  ASSERT_EQ(first.View.Messages.size(), 1u);
  const std::filesystem::path file = Dir / "Perolanth_.txt";
  first.Game->SaveProblem(file, true);

  TTestGame second;
  TGameTestAccess::Board(*second.Game).Mode = ModeSolving;
  second.Game->OpenProblem(file, true);
  EXPECT_EQ(second.View.Messages, std::vector<std::string>{"　　お　め　で　と　う　　"});
  EXPECT_EQ(second.Game->Board().Mode, ModeIdle);
  EXPECT_EQ(second.View.Mask, MaskSolved);
  EXPECT_FALSE(std::filesystem::exists(Dir / "Perolanth_Kotae.txt"));
  EXPECT_EQ(ReadBook().find("Perolanth"), std::string::npos);
}

struct MalformedCase {
  const char* Name;
  std::string Text;
  std::string Expected;  // part of the message
};

std::vector<MalformedCase> MalformedCases() {
  auto board = std::make_unique<TBoard>();
  DrawRooms(*board, GameRooms, GameMarks);
  const std::string drawing = FormatProblemText({*board});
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
      {"room of 289 cells", FormatProblemText({*board, TSavedGame{}}), "289"},
  };
}

// Opening a problem takes over only the rows its board uses; whatever a larger
// board left further out must never be read. Every site of the lattice is filled
// with walls, rooms and marks first; the same saved game then opens, plays, starts
// again and is solved exactly as on a fresh game.
TEST_F(SavedGameTest, BoardOpenedOverALargerOnePlaysAsOnAFreshGame) {
  TTestGame first;
  first.Start(GameRooms, GameMarks);
  Play(first, UnfinishedMoves);
  const std::filesystem::path file = Dir / "Perolanth_.txt";
  first.Game->SaveProblem(file, true);

  TTestGame fresh;
  TTestGame overLeftovers;
  TBoard& leftovers = overLeftovers.BoardToSetUp();
  leftovers.RowCount = MaxBoardSize;
  leftovers.ColCount = MaxBoardSize;
  for (int i = LatticeLow; i <= LatticeHigh; ++i)
    for (int j = LatticeLow; j <= LatticeHigh; ++j) leftovers.Lattice(i, j) = {KindThick, 7, MarkCircle, 1, 1, 1};
  for (TTestGame* game : {&fresh, &overLeftovers}) {
    game->Game->OpenProblem(file, true);
    game->Game->ContinueGame();
  }
  EXPECT_EQ(TakeSnapshot(overLeftovers.Game->Board()), TakeSnapshot(fresh.Game->Board()));
  EXPECT_EQ(SavedText(*overLeftovers.Game), SavedText(*fresh.Game));
  for (TTestGame* game : {&fresh, &overLeftovers}) {
    game->Game->StartGame();
    Play(*game, SolvingMoves);
  }
  EXPECT_EQ(TakeSnapshot(overLeftovers.Game->Board()), TakeSnapshot(fresh.Game->Board()));
  EXPECT_EQ(overLeftovers.View.Messages, fresh.View.Messages);
  EXPECT_FALSE(fresh.View.Messages.empty());
}

// Whatever refuses the file, the game keeps everything it had: the board and its
// colours, the log, the clock and the buttons (no call reaches the view), the name,
// the folder of relative names, the record book and the problem text.
TEST_F(OpenProblem, RefusedFileChangesNothing) {
  for (const MalformedCase& t : MalformedCases()) {
    SCOPED_TRACE(t.Name);
    TTestGame game;
    game.Start(GameRooms, GameMarks);
    Play(game, UnfinishedMoves);
    game.Clock.Now += 12;
    game.Game->TimerTick();
    TGameTestAccess::Problem(*game.Game).Name = "Perolanth";
    const std::string before = SavedText(*game.Game);
    const TBoardSnapshot colours = TakeSnapshot(game.Game->Board());
    const TProblemFile problem = game.Game->Problem();
    game.View.Calls.clear();

    try {
      game.Game->OpenProblem(WriteFile("bad.txt", t.Text), true);
      ADD_FAILURE() << "accepted";
    } catch (const TUserError& error) {
      EXPECT_NE(std::string(error.what()).find(t.Expected), std::string::npos) << error.what();
    }
    EXPECT_EQ(SavedText(*game.Game), before);
    EXPECT_EQ(TakeSnapshot(game.Game->Board()), colours);
    EXPECT_TRUE(game.View.Calls.empty());
    EXPECT_EQ(game.Game->Board().Mode, ModeSolving);
    EXPECT_EQ(game.Game->Times().BaseSeconds, 0);
    EXPECT_TRUE(game.Game->Modified());
    EXPECT_EQ(game.Game->Problem().Name, "Perolanth");
    EXPECT_EQ(game.Game->Problem().Folder, problem.Folder);
    EXPECT_EQ(game.Game->Problem().Lines.Lines, problem.Lines.Lines);
    EXPECT_EQ(game.Game->Problem().Records.Lines.Lines, problem.Records.Lines.Lines);
    EXPECT_EQ(game.Game->Problem().Records.Folder, problem.Records.Folder);
  }
}

}  // namespace
