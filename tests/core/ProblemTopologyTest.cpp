/*
 * Checks the topology built from a board of rooms. ReadTopology takes the rooms and symbols from
 * an analysed TBoard, and BuildTopology takes them from plain row-major arrays; both must give the
 * same cell-neighbour table, per-room cell lists and room-adjacency lists. Per-room lists are
 * offset arrays: room k's entries lie from Start[k] up to Start[k+1]. Per-room flag vectors hold
 * one slot more than the room count, with slot 0 zero. AnalyzeRooms must succeed before
 * ReadTopology is called.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "GameBoards.h"
#include "board/ProblemTopology.h"

namespace {

// Rooms in reading order: a = 1, b = 2, c = 3, the second a = 4, a 2 x 2 block.
std::unique_ptr<TBoard> FourRooms() {
  auto board = std::make_unique<TBoard>();
  // The first strings give each cell's room letter and the second its symbol: S start, G goal, o
  // circle, x triangle, . empty.
  DrawRooms(*board, {"aab", "ccb", "caa", "caa"}, {"S.o", "..x", "x..", "G.."});
  return board;
}

TEST(ProblemTopology, CountsTheSidesBetweenRoomsAndFlagsARingInsideARoom) {
  auto board = FourRooms();
  ASSERT_TRUE(board->AnalyzeRooms().Ok);
  const TProblemTopology topology = ReadTopology(*board);
  ASSERT_EQ(topology.RoomCount(), 4);
  const std::map<std::pair<int, int>, int> expected = {
      {{1, 2}, 1}, {{1, 3}, 2}, {{2, 3}, 1}, {{2, 4}, 1}, {{3, 4}, 3}};
  for (int room = 1; room <= 4; ++room) {
    SCOPED_TRACE(room);
    std::map<std::pair<int, int>, int> found;
    int previous = 0;
    // Room k's neighbours are read from NeighbourStart[k] up to NeighbourStart[k+1], so
    // NeighbourStart needs an entry past the last room.
    for (int k = topology.NeighbourStart[room]; k < topology.NeighbourStart[room + 1]; ++k) {
      const int other = topology.NeighbourRooms[k];
      // Starting previous at 0 and requiring each id to grow proves the list is ascending with no
      // repeats.
      EXPECT_GT(other, previous) << "neighbours out of order or listed twice";
      previous = other;
      // Each pair is stored lowest room first, so both rooms of a pair look up the same expected
      // entry.
      const std::pair<int, int> pair{std::min(room, other), std::max(room, other)};
      found[pair] = topology.NeighbourContacts[k];
      EXPECT_EQ(expected.at(pair), topology.NeighbourContacts[k]);
    }
    int listed = 0;
    // Counts the expected pairs that involve this room. Together with the strict ordering, the
    // size check below rules out both missing and extra neighbours.
    for (const auto& [pair, sides] : expected) listed += pair.first == room || pair.second == room;
    EXPECT_EQ(static_cast<int>(found.size()), listed);
  }
  // Only room 4, the 2 x 2 block, holds a cycle of cells inside itself. Room 3 is an L shape and
  // has none.
  const std::vector<uint8_t> selfRing = {0, 0, 0, 0, 1};
  EXPECT_EQ(topology.RoomSelfRing, selfRing);
}

TEST(ProblemTopology, RoomsAndSymbolsAreTheBoardsAndTheCellArraysGiveTheSame) {
  auto board = FourRooms();
  ASSERT_TRUE(board->AnalyzeRooms().Ok);
  // Cell (3,2) lies in room 4. Its CellSymbol must stay MarkNone and RoomHasSymbol[4] must stay 0.
  board->Cell(3, 2).Mark = MarkDot;  // the player's note, not part of the problem
  const TProblemTopology read = ReadTopology(*board);
  for (int r = 1; r <= board->RowCount; ++r) {
    for (int c = 1; c <= board->ColCount; ++c) {
      const int cell = read.CellAt(r, c);
      EXPECT_EQ(read.CellRoom[cell], board->Cell(r, c).Room) << r << ", " << c;
      // CellAt takes board coordinates counted from 1, while RowOf and ColOf return them counted
      // from 0.
      EXPECT_EQ(read.RowOf(cell) + 1, r);
      EXPECT_EQ(read.ColOf(cell) + 1, c);
    }
  }
  EXPECT_EQ(read.CellSymbol[read.CellAt(3, 2)], MarkNone);
  EXPECT_EQ(read.StartCell, read.CellAt(1, 1));
  EXPECT_EQ(read.GoalCell, read.CellAt(4, 1));
  EXPECT_EQ(read.StartCount, 1);
  EXPECT_EQ(read.GoalCount, 1);
  EXPECT_EQ(read.CircleCells, std::vector<int32_t>{read.CellAt(1, 3)});
  EXPECT_EQ(read.TriangleCells, (std::vector<int32_t>{read.CellAt(2, 3), read.CellAt(3, 1)}));
  // Start and goal count as symbols: room 1 holds only S, room 3 holds x and G, and room 4 holds
  // nothing.
  EXPECT_EQ(read.RoomHasSymbol, (std::vector<uint8_t>{0, 1, 1, 1, 0}));
  // Each room's cells in reading order, the first one naming it.
  EXPECT_EQ(read.FirstCellOf(3), read.CellAt(2, 1));
  // Room 4's first cell in reading order is (3,2), so the description names it by row 3 and column
  // 2.
  EXPECT_EQ(DescribeRoom(read, 4), "3 行 2 列の部屋");
  const std::vector<int32_t> cellsOfC(read.RoomCells.begin() + read.RoomCellStart[3],
                                      read.RoomCells.begin() + read.RoomCellStart[4]);
  EXPECT_EQ(cellsOfC, (std::vector<int32_t>{read.CellAt(2, 1), read.CellAt(2, 2), read.CellAt(3, 1), read.CellAt(4, 1)}));

  // Rebuilding from the read arrays alone must reproduce every derived table, so the board is no
  // longer needed once they are read.
  const TProblemTopology built = BuildTopology(read.Rows, read.Cols, read.CellRoom, read.CellSymbol);
  EXPECT_EQ(built.CellNeighbours, read.CellNeighbours);
  EXPECT_EQ(built.RoomCellStart, read.RoomCellStart);
  EXPECT_EQ(built.RoomCells, read.RoomCells);
  EXPECT_EQ(built.NeighbourStart, read.NeighbourStart);
  EXPECT_EQ(built.NeighbourRooms, read.NeighbourRooms);
  EXPECT_EQ(built.NeighbourContacts, read.NeighbourContacts);
  EXPECT_EQ(built.RoomSelfRing, read.RoomSelfRing);
  EXPECT_EQ(built.RoomHasSymbol, read.RoomHasSymbol);
}

TEST(ProblemTopology, CellNeighboursStopAtTheBoardsEdge) {
  // Cells are numbered row-major, 0 to 5, on a board of 2 rows and 3 columns.
  const TProblemTopology topology = BuildTopology(2, 3, {1, 1, 2, 3, 3, 2}, std::vector<TMark>(6, MarkNone));
  // Each cell has four entries in the order up, left, right, down, with -1 past the edge. For
  // example, cell 1 at (1,2) lists -1, 0, 2, 4.
  const std::vector<int32_t> expected = {
      -1, -1, 1, 3,   // (1,1)
      -1, 0, 2, 4,    // (1,2)
      -1, 1, -1, 5,   // (1,3)
      0, -1, 4, -1,   // (2,1)
      1, 3, 5, -1,    // (2,2)
      2, 4, -1, -1};  // (2,3)
  EXPECT_EQ(topology.CellNeighbours, expected);
  EXPECT_EQ(topology.RoomCount(), 3);
  // With no start symbol on the board, StartCell is -1 and StartCount is 0.
  EXPECT_EQ(topology.StartCell, -1);
  EXPECT_EQ(topology.StartCount, 0);
}

}  // namespace
