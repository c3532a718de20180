/*
 * Checks how a game TBoard is turned into a TProblemTopology and how room paintings travel between
 * the two. Boards are drawn with DrawRooms, one string per row and one letter per room. Reading a
 * puzzle must leave every lattice site and room colour untouched, yet yield the same room
 * numbering that AnalyzeRooms gives a copy. Cell lists and shade vectors taken from the puzzle are
 * then checked against the board's own room numbers. The last test fixes which hint kinds count as
 * saying something about the painting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

#include "GameBoards.h"
#include "engine/BoardAdapter.h"
#include "service/BoardHint.h"

namespace {

// A set, so comparisons ignore the order in which CellsOfRooms returns cells.
std::set<std::pair<int, int>> CellSet(const std::vector<TCellPos>& cells) {
  std::set<std::pair<int, int>> set;
  for (const TCellPos& cell : cells) set.insert({cell.Row, cell.Col});
  return set;
}

// Rooms a = (1,1)-(1,2), b = (1,3)-(2,3) and c = (2,1)-(2,2), on a board whose rows
// and columns differ, numbered as the game numbers them.
std::unique_ptr<TBoard> ThreeRooms() {
  auto board = std::make_unique<TBoard>();
  DrawRooms(*board, {"aab", "ccb"}, {"S..", "..G"});
  board->AnalyzeRooms();
  return board;
}

bool SameSites(const TBoard& a, const TBoard& b) {
  // Compares all six fields of every site from LatticeLow to LatticeHigh, so a change ReadPuzzle
  // made anywhere would show.
  for (int i = LatticeLow; i <= LatticeHigh; ++i) {
    for (int j = LatticeLow; j <= LatticeHigh; ++j) {
      const TLatticeSite& x = a.Lattice(i, j);
      const TLatticeSite& y = b.Lattice(i, j);
      if (x.Kind != y.Kind || x.Room != y.Room || x.Mark != y.Mark || x.NextRow != y.NextRow ||
          x.NextCol != y.NextCol || x.Visited != y.Visited)
        return false;
    }
  }
  return true;
}

// A board in play is read as it stands: its rooms' numbers, chains and colours stay,
// and the puzzle's rooms are the ones the game numbered, also where a room's number
// on the board is stale or missing.
TEST(BoardAdapter, ReadingAPuzzleChangesNothingOnTheBoard) {
  struct Case {
    const char* what;
    std::vector<std::string> rooms;
    std::vector<std::string> marks;
    bool analysed;
  };
  // The third board is one 16 by 16 room of 256 cells, which the analysis rejects, so its case
  // stops after comparing Ok and OversizedCells.
  const Case cases[] = {
      {"analysed, dots and symbols", {"aab", "ccb", "ddd"}, {"S*.", ".o*", "x.G"}, true},
      {"never analysed", {"abcd", "abcd", "eeee"}, {"S...", "....", "...G"}, false},
      {"a room too large", std::vector<std::string>(16, std::string(16, 'a')), {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto board = std::make_unique<TBoard>();
    DrawRooms(*board, c.rooms, c.marks);
    if (c.analysed) {
      board->ResetToProblem();
      // A colour given to room 2 before reading shows whether ReadPuzzle repaints rooms.
      board->Rooms[2].Color = ColorBush;
    }
    const auto before = std::make_unique<TBoard>(*board);
    const TProblemTopology puzzle = ReadPuzzle(*board);
    EXPECT_TRUE(SameSites(*board, *before));
    EXPECT_EQ(board->RoomCount, before->RoomCount);
    EXPECT_EQ(board->Rooms[2].Color, before->Rooms[2].Color);

    // Analysis runs on a copy so the board under test stays as ReadPuzzle left it; the puzzle must
    // match the numbering the copy receives.
    auto analysed = std::make_unique<TBoard>(*board);
    const TRoomAnalysis analysis = analysed->AnalyzeRooms();
    EXPECT_EQ(puzzle.Analysis.Ok, analysis.Ok);
    EXPECT_EQ(puzzle.Analysis.OversizedCells, analysis.OversizedCells);
    if (!analysis.Ok) continue;
    const TProblemTopology numbered = ReadTopology(*analysed);
    EXPECT_EQ(puzzle.CellRoom, numbered.CellRoom);
    EXPECT_EQ(puzzle.CellSymbol, numbered.CellSymbol);
    EXPECT_EQ(puzzle.RoomCount(), analysed->RoomCount);
  }
}

TEST(BoardAdapter, CellsOfRoomsAreTheBoardsCellsRoomAfterRoom) {
  auto board = ThreeRooms();
  const TProblemTopology puzzle = ReadPuzzle(*board);
  ASSERT_EQ(puzzle.RoomCount(), 3);
  for (int room = 1; room <= puzzle.RoomCount(); ++room) {
    std::set<std::pair<int, int>> expected;
    for (int r = 1; r <= board->RowCount; ++r)
      for (int c = 1; c <= board->ColCount; ++c)
        if (board->Cell(r, c).Room == room) expected.insert({r, c});
    EXPECT_EQ(CellSet(CellsOfRooms(puzzle, {room})), expected) << room;
  }
  // Rooms come back in the order asked: {3, 1} gives room 3's two cells first and room 1's two
  // last.
  const std::vector<TCellPos> two = CellsOfRooms(puzzle, {3, 1});
  ASSERT_EQ(two.size(), 4u);
  EXPECT_EQ(board->Cell(two[0].Row, two[0].Col).Room, 3);
  EXPECT_EQ(board->Cell(two[3].Row, two[3].Col).Room, 1);
  // Numbers outside 1 to RoomCount contribute no cells.
  EXPECT_TRUE(CellsOfRooms(puzzle, {-1, 0, 4, 99}).empty());
}

TEST(BoardAdapter, PaintingsCrossBetweenBoardAndPuzzleUnchanged) {
  auto board = ThreeRooms();
  const TProblemTopology puzzle = ReadPuzzle(*board);
  // Indexed by room number: entry 0 belongs to no room, and entries 1 to 3 colour rooms 1 to 3.
  const std::vector<uint8_t> shades = {ColorEmpty, ColorRoad, ColorBush, ColorEmpty};
  WritePainting(shades, *board);
  EXPECT_EQ(board->Rooms[1].Color, ColorRoad);
  EXPECT_EQ(board->Rooms[2].Color, ColorBush);
  EXPECT_EQ(board->Rooms[3].Color, ColorEmpty);
  EXPECT_EQ(ReadPainting(*board, puzzle), shades);

  const std::vector<uint8_t> cells = CellShades(puzzle, shades);
  ASSERT_EQ(cells.size(), 6u);
  for (int r = 1; r <= board->RowCount; ++r) {
    for (int c = 1; c <= board->ColCount; ++c) {
      // Cells are laid out row by row, so on this 2 by 3 board cell (r, c) sits at index (r - 1) *
      // 3 + c - 1 and takes its room's shade.
      EXPECT_EQ(cells[(r - 1) * board->ColCount + c - 1], shades[board->Cell(r, c).Room]) << r << ", " << c;
    }
  }
}

TEST(HintTellsAboutPainting, EveryAnswerAboutThePaintingButNotARefusalOrTheEnd) {
  const std::pair<THintKind, bool> cases[] = {
      {THintKind::Step, true},      {THintKind::Contradicts, true}, {THintKind::NoStep, true},
      {THintKind::Complete, false}, {THintKind::Refused, false},    {THintKind::Undetermined, false},
  };
  for (const auto& [kind, tells] : cases) {
    THint hint;
    hint.Kind = kind;
    // The kind is printed as an integer so that a failure names its case.
    EXPECT_EQ(HintTellsAboutPainting(hint), tells) << static_cast<int>(kind);
  }
}

}  // namespace
