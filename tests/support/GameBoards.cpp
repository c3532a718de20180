/*
 * Turns letter drawings into boards and drives a test game with them. DrawRooms lays walls and
 * marks on a board that Start then hands to the game; Click, Play and WinIn feed releases to it;
 * TakeSnapshot records what a move can change, so a test can compare before and after.
 */
#include "GameBoards.h"

#include <stdexcept>

#include "board/Picking.h"

namespace {

// Any character outside the six known marks throws std::invalid_argument.
TMark MarkOf(char ch) {
  switch (ch) {
    case 'S': return MarkStart;
    case 'G': return MarkGoal;
    case 'o': return MarkCircle;
    case 'x': return MarkTriangle;
    case '*': return MarkDot;
    case '.': return MarkNone;
    default: throw std::invalid_argument(std::string("unknown mark ") + ch);
  }
}

}  // namespace

// Every row is read as wide as the first one.
void DrawRooms(TBoard& board, const std::vector<std::string>& rooms,
               const std::vector<std::string>& marks) {
  board.RowCount = static_cast<uint8_t>(rooms.size());
  board.ColCount = static_cast<uint8_t>(rooms.empty() ? 0 : rooms[0].size());
  // The board is cleared first, so each edge is thin unless a wall is set below.
  board.ClearBoard();
  for (int r = 1; r <= board.RowCount; ++r) {
    for (int c = 1; c <= board.ColCount; ++c) {
      const char room = rooms[r - 1][c - 1];
      // Cell (r, c) sits at lattice (2r-1, 2c-1), so its right edge is (2r-1, 2c) and its lower
      // edge (2r, 2c-1). For "aabc", c = 2 sees 'b' after 'a' and walls off lattice (1, 4).
      if (c < board.ColCount && rooms[r - 1][c] != room) board.Lattice(2 * r - 1, 2 * c).Kind = KindThick;
      if (r < board.RowCount && rooms[r][c - 1] != room) board.Lattice(2 * r, 2 * c - 1).Kind = KindThick;
      if (!marks.empty()) board.Cell(r, c).Mark = MarkOf(marks[r - 1][c - 1]);
    }
  }
}

void TTestGame::Start(const std::vector<std::string>& rooms, const std::vector<std::string>& marks) {
  DrawRooms(BoardToSetUp(), rooms, marks);
  Game->StartGame();
}

void TTestGame::Click(int row, int col, int button) {
  const TBoard& board = Game->Board();
  const TWorldPoint centre = WorldOfCell(row, col, board.RowCount, board.ColCount);
  Game->ReleaseOnBoard(centre.X, centre.Y, static_cast<TButton>(button));
}

TBoardSnapshot TakeSnapshot(const TBoard& board) {
  TBoardSnapshot snapshot;
  // Room numbers start at 1, so slot 0 of the board's rooms is skipped. Marks follow in row order.
  for (int n = 1; n <= board.RoomCount; ++n) snapshot.Colors.push_back(board.Rooms[n].Color);
  for (int r = 1; r <= board.RowCount; ++r) {
    for (int c = 1; c <= board.ColCount; ++c) snapshot.Marks.push_back(board.Cell(r, c).Mark);
  }
  snapshot.EmptyRooms = board.EmptyRooms;
  snapshot.RoadCells = board.RoadCells;
  snapshot.BushCells = board.BushCells;
  return snapshot;
}

void Play(TTestGame& game, const std::vector<TClickStep>& steps) {
  for (const TClickStep& s : steps) game.Click(s.Row, s.Col, s.Button);
}

const std::vector<std::string> PaintRooms = {"aabc", "deef"};
const std::vector<std::string> PaintMarks = {"S...", "...."};

const std::vector<TMoveKindCase> MoveKindCases = {
    {"road painting", {{1, 3, 1}}, {2, 2, 0}},
    {"bush painting", {{1, 3, 0}}, {2, 2, 1}},
    {"emptying a road room", {{2, 2, 0}}, {2, 3, 1}},
    {"emptying a bush room", {{1, 4, 1}}, {1, 4, 0}},
    {"putting a dot", {{1, 3, 0}}, {1, 3, 0}},
    {"taking a dot off", {{1, 2, 0}}, {1, 2, 1}},
};

const std::vector<std::string> SolvedRooms = {"abcd", "efgh"};
const std::vector<std::string> SolvedMarks = {"S..G", "x..."};
const std::vector<TClickStep> SolvingMoves = {{1, 2, 0}, {1, 3, 0}, {2, 2, 1}, {2, 3, 1}, {2, 4, 1}};

// The folder and its records are set before the name, so the name is looked up in that record
// book.
void OpenToSolve(TTestGame& game, const std::filesystem::path& folder, const std::string& problem) {
  TGameTestAccess::Problem(*game.Game).Folder = folder;
  TGameTestAccess::Problem(*game.Game).Records.LoadRecords(folder);
  TGameTestAccess::SetProblemName(*game.Game, (folder / (problem + ".txt")).string());
  game.Start(SolvedRooms, SolvedMarks);
}

// The clock is moved and ticked before the moves, so those seconds have passed when the last move
// wins.
void WinIn(TTestGame& game, int seconds) {
  game.Clock.Now += seconds;
  game.Game->TimerTick();
  Play(game, SolvingMoves);
}
