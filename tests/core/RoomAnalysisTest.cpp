/*
 * Exercises TBoard::AnalyzeRooms and ResetToProblem on boards built cell by cell. Walls drawn on
 * the lattice split the cells into numbered rooms, and each room's cells are linked into a chain
 * through NextRow and NextCol. Rooms holding symbols become fixed road, and circles, triangles and
 * the start are counted. A room of 256 or more cells makes the analysis fail, and the failure
 * takes back every room number, chain link, count and start position it had set.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "board/Board.h"
#include "files/ProblemText.h"
#include "files/SampleProblem.h"

namespace {

// Builds a board with no walls; tests draw walls on its lattice afterwards, and with none drawn it
// analyses as a single room.
std::unique_ptr<TBoard> ClearedBoard(int rows, int cols) {
  auto board = std::make_unique<TBoard>();
  board->RowCount = static_cast<uint8_t>(rows);
  board->ColCount = static_cast<uint8_t>(cols);
  board->ClearBoard();
  return board;
}

// The cells of room n in chain order, from its first cell to the end marker.
std::vector<std::pair<int, int>> Chain(const TBoard& board, uint16_t n) {
  std::vector<std::pair<int, int>> cells;
  int r = board.Rooms[n].FirstRow;
  int c = board.Rooms[n].FirstCol;
  // The chain ends at a row of 0. The size cap stops a chain that loops back on itself, so a loop
  // shows as a count mismatch rather than a hung test.
  while (r != 0 && cells.size() <= 65536) {
    cells.emplace_back(r, c);
    const TLatticeSite& cell = board.Cell(r, c);
    r = cell.NextRow;
    c = cell.NextCol;
  }
  return cells;
}

// Board of 3 x 3 cells split into its three columns by two vertical walls.
std::unique_ptr<TBoard> ThreeColumns() {
  // Cell rows 1 to 3 sit on odd lattice rows 1, 3 and 5, and even lattice columns 2 and 4 lie
  // between cell columns 1 and 2 and between 2 and 3.
  auto board = ClearedBoard(3, 3);
  for (int i = 1; i <= 5; i += 2) {
    board->Lattice(i, 2).Kind = KindThick;
    board->Lattice(i, 4).Kind = KindThick;
  }
  return board;
}

// A 10 × 10 board gives one room of 100 cells with no symbol, so the room stays free, and its
// chain ends at (1, 1).
TEST(AnalyzeRooms, ClearedBoardIsOneRoom) {
  auto board = ClearedBoard(10, 10);
  EXPECT_TRUE(board->AnalyzeRooms().Ok);
  EXPECT_EQ(board->RoomCount, 1);
  EXPECT_EQ(board->Rooms[1].CellCount, 100);
  EXPECT_EQ(board->Rooms[1].Free, 1);
  EXPECT_EQ(Chain(*board, 1).size(), 100u);
  EXPECT_EQ(Chain(*board, 1).back(), std::make_pair(1, 1));
  EXPECT_EQ(board->Cell(10, 10).Room, 1);
}

// The thick edges on lattice row 2 separate cell row 1 from row 2. Room 1's chain starts at (1, 3)
// and ends at (1, 1), the reverse of the order the cells were pushed.
TEST(AnalyzeRooms, ChainRunsFromTheLastPushedCellToTheFirst) {
  auto board = ClearedBoard(2, 3);
  for (int j = 1; j <= 5; j += 2) board->Lattice(2, j).Kind = KindThick;
  ASSERT_TRUE(board->AnalyzeRooms().Ok);
  EXPECT_EQ(board->RoomCount, 2);
  EXPECT_EQ(board->Rooms[1].CellCount, 3);
  const std::vector<std::pair<int, int>> expected = {{1, 3}, {1, 2}, {1, 1}};
  EXPECT_EQ(Chain(*board, 1), expected);
  EXPECT_EQ(board->Cell(2, 1).Room, 2);
}

// Thin edges on the frame of a 2 × 2 board, at lattice indices 0 and 4, must not join the board to
// the ring around it. Outside positions such as (-1, 1) and (3, 5) belong to RingRoom, which
// counts no cells.
TEST(AnalyzeRooms, ThinFrameEdgesDoNotLeakOntoTheRing) {
  auto board = ClearedBoard(2, 2);
  board->Lattice(0, 1).Kind = KindThin;
  board->Lattice(1, 0).Kind = KindThin;
  board->Lattice(3, 4).Kind = KindThin;
  board->Lattice(4, 3).Kind = KindThin;
  ASSERT_TRUE(board->AnalyzeRooms().Ok);
  EXPECT_EQ(board->RoomCount, 1);
  EXPECT_EQ(board->Rooms[1].CellCount, 4);
  EXPECT_EQ(Chain(*board, 1).size(), 4u);
  EXPECT_EQ(board->Lattice(-1, 1).Room, RingRoom);
  EXPECT_EQ(board->Lattice(3, 5).Room, RingRoom);
  EXPECT_EQ(board->Rooms[RingRoom].CellCount, 0);
}

// An L of two wall pieces, one under cell (1, 2) and one between cells (2, 2) and (2, 3), encloses
// nothing, so all 9 cells stay one room.
TEST(AnalyzeRooms, WallEndingInsideAnAreaDoesNotSplitIt) {
  auto board = ClearedBoard(3, 3);
  board->Lattice(2, 3).Kind = KindThick;
  board->Lattice(3, 4).Kind = KindThick;
  ASSERT_TRUE(board->AnalyzeRooms().Ok);
  EXPECT_EQ(board->RoomCount, 1);
  EXPECT_EQ(board->Rooms[1].CellCount, 9);
}

TEST(AnalyzeRooms, RoomsWithSymbolsAreFixedRoadAndSymbolsAreCounted) {
  auto board = ThreeColumns();
  // Preset to a cell off the 3 × 3 board, so the test can see AnalyzeRooms move it to the S at (2,
  // 1).
  board->StartRow = 9;
  board->StartCol = 9;
  board->Cell(2, 1).Mark = MarkStart;
  board->Cell(3, 1).Mark = MarkCircle;
  board->Cell(1, 2).Mark = MarkCircle;
  board->Cell(3, 2).Mark = MarkTriangle;
  board->Cell(2, 3).Mark = MarkDot;
  ASSERT_TRUE(board->AnalyzeRooms().Ok);
  ASSERT_EQ(board->RoomCount, 3);
  // Column 1 holds the S and a circle, and column 2 holds a circle and a triangle, so both rooms
  // are fixed road with nothing free.
  EXPECT_EQ(board->Rooms[1].Free, 0);
  EXPECT_EQ(board->Rooms[1].Color, ColorRoad);
  EXPECT_EQ(board->Rooms[2].Free, 0);
  EXPECT_EQ(board->Rooms[2].Color, ColorRoad);
  EXPECT_EQ(board->Rooms[3].Free, 1);  // a dot is no symbol
  EXPECT_EQ(board->CircleCount, 2);
  EXPECT_EQ(board->TriangleCount, 1);
  EXPECT_EQ(board->StartRow, 2);
  EXPECT_EQ(board->StartCol, 1);

  // Without an S the start cell keeps what it had.
  board->Cell(2, 1).Mark = MarkNone;
  ASSERT_TRUE(board->AnalyzeRooms().Ok);
  EXPECT_EQ(board->StartRow, 2);
  EXPECT_EQ(board->StartCol, 1);
}

TEST(ResetToProblem, EmptiesFreeRoomsClearsDotsAndCountsColours) {
  auto board = ThreeColumns();
  // The goal makes room 1 fixed road, which the reset must keep while it empties the free rooms.
  board->Cell(1, 1).Mark = MarkGoal;
  ASSERT_TRUE(board->ResetToProblem().Ok);
  // Play: room 2 road with a dot, room 3 bush.
  board->Rooms[2].Color = ColorRoad;
  board->Cell(2, 2).Mark = MarkDot;
  board->Rooms[3].Color = ColorBush;

  // The reset empties rooms 2 and 3 and wipes the dot but not the goal. The 3 road cells are room
  // 1's column, and no bush is left.
  ASSERT_TRUE(board->ResetToProblem().Ok);
  EXPECT_EQ(board->Cell(2, 2).Mark, MarkNone);
  EXPECT_EQ(board->Cell(1, 1).Mark, MarkGoal);
  EXPECT_EQ(board->Rooms[1].Color, ColorRoad);
  EXPECT_EQ(board->Rooms[2].Color, ColorEmpty);
  EXPECT_EQ(board->Rooms[3].Color, ColorEmpty);
  EXPECT_EQ(board->EmptyRooms, 2);
  EXPECT_EQ(board->RoadCells, 3);
  EXPECT_EQ(board->BushCells, 0);
}

TEST(AnalyzeRooms, SampleChainsCoverEveryCellOnce) {
  auto board = std::make_unique<TBoard>();
  TProblemText<TBoard> problem{*board};
  // The test takes a false result from ParseProblemText as a good parse.
  ASSERT_FALSE(ParseProblemText(SampleProblem(), false, problem));
  ASSERT_TRUE(board->AnalyzeRooms().Ok);
  EXPECT_EQ(board->Cell(1, 1).Room, 1);
  // Every cell must sit on exactly one chain, the chain of its own room, and the chains together
  // must cover all 17 × 17 = 289 cells.
  std::set<std::pair<int, int>> seen;
  int total = 0;
  for (uint16_t n = 1; n <= board->RoomCount; ++n) {
    const auto cells = Chain(*board, n);
    EXPECT_EQ(cells.size(), board->Rooms[n].CellCount) << "room " << n;
    for (const auto& cell : cells) {
      EXPECT_EQ(board->Cell(cell.first, cell.second).Room, n);
      EXPECT_TRUE(seen.insert(cell).second) << "cell on two chains";
    }
    total += board->Rooms[n].CellCount;
  }
  EXPECT_EQ(total, 17 * 17);
  EXPECT_EQ(board->CircleCount, 5);
  EXPECT_EQ(board->TriangleCount, 5);
  EXPECT_EQ(board->StartRow, 1);
  EXPECT_EQ(board->StartCol, 9);
}

// A 15 × 17 board gives 255 cells, the largest room accepted; a 16 × 16 board gives 256, which is
// refused and reported with its cell count.
TEST(AnalyzeRooms, RoomOf255CellsFitsAnd256DoNot) {
  auto fits = ClearedBoard(15, 17);
  EXPECT_TRUE(fits->AnalyzeRooms().Ok);
  EXPECT_EQ(fits->Rooms[1].CellCount, 255);

  auto tooLarge = ClearedBoard(16, 16);
  const TRoomAnalysis result = tooLarge->AnalyzeRooms();
  EXPECT_FALSE(result.Ok);
  EXPECT_EQ(result.OversizedCells, 256);
}

// All 17 × 17 = 289 cells form one oversized room, reported at its first cell (1, 1), and no cell
// is left with a room number or chain link.
TEST(AnalyzeRooms, OversizedRoomIsReportedAndLeavesNoRoomNumbers) {
  auto board = ClearedBoard(17, 17);
  const TRoomAnalysis result = board->AnalyzeRooms();
  EXPECT_FALSE(result.Ok);
  EXPECT_EQ(result.OversizedCells, 289);
  EXPECT_EQ(result.OversizedRow, 1);
  EXPECT_EQ(result.OversizedCol, 1);
  EXPECT_EQ(board->Cell(9, 9).Room, 0);
  EXPECT_EQ(board->Cell(9, 9).NextRow, 0);
}

TEST(AnalyzeRooms, OversizedRoomAfterGoodOnesUndoesTheirNumbersAndCounts) {
  // Row 1 is a room of its own with S and a circle; the 272 cells below are one room.
  auto board = ClearedBoard(17, 17);
  // Odd lattice columns 1 to 33 span all 17 cell columns, so this wall cuts row 1 off from the 16
  // × 17 = 272 cells below.
  for (int j = 1; j <= 33; j += 2) board->Lattice(2, j).Kind = KindThick;
  board->Cell(1, 4).Mark = MarkStart;
  board->Cell(1, 5).Mark = MarkCircle;
  board->StartRow = 6;
  board->StartCol = 7;
  // Row 1 is a good room, yet the failure on the big room takes back its number, its circle, the
  // room count and the start at the S. StartRow and StartCol are left at the preset 6 and 7.
  const TRoomAnalysis result = board->AnalyzeRooms();
  EXPECT_FALSE(result.Ok);
  EXPECT_EQ(result.OversizedCells, 272);
  EXPECT_EQ(result.OversizedRow, 2);
  EXPECT_EQ(result.OversizedCol, 1);
  EXPECT_EQ(board->RoomCount, 0);
  EXPECT_EQ(board->CircleCount, 0);
  EXPECT_EQ(board->StartRow, 6);
  EXPECT_EQ(board->StartCol, 7);
  for (int r = 1; r <= 17; ++r) {
    for (int c = 1; c <= 17; ++c) {
      ASSERT_EQ(board->Cell(r, c).Room, 0) << r << "," << c;
      ASSERT_EQ(board->Cell(r, c).NextRow, 0) << r << "," << c;
    }
  }
}

}  // namespace
