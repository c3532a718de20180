/*
 * Tests for TBoard: a default board must be all zero bytes, and ClearBoard must lay out its
 * lattice. On that lattice, index 0 and 2N are the thick frame, odd pairs are cells, even pairs
 * are thin, and -1 and 2N+1 are the ring.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ZeroBytes.h"
#include "board/Board.h"

namespace {

struct SiteCase {
  int i;
  int j;
  uint8_t kind;
};

// The game keeps a scratch board in zeroed storage instead of constructing one: that
// holds only while a default board is nothing but zero bytes.
TEST(DefaultBoard, IsAllZeroBytes) { EXPECT_TRUE(IsAllZeroBytes(*std::make_unique<TBoard>())); }

// The lattice indices are the counts doubled, so cell (3,3) is a cell and (20,20) is the far
// corner of the frame. The mark and room put on (3,3) beforehand must be wiped, and ring sites get
// RingRoom.
TEST(ClearBoard, SetsFrameInteriorAndRingOfTenByTen) {
  auto board = std::make_unique<TBoard>();
  board->RowCount = 10;
  board->ColCount = 10;
  board->Lattice(3, 3).Mark = MarkCircle;
  board->Lattice(3, 3).Room = 7;
  board->ClearBoard();
  const SiteCase cases[] = {
      {0, 5, KindThick}, {20, 20, KindThick}, {7, 0, KindThick}, {2, 2, KindThin},
      {3, 4, KindThin},  {3, 3, KindCell},    {-1, 21, KindRing}, {21, -1, KindRing},
  };
  for (const SiteCase& c : cases) {
    EXPECT_EQ(board->Lattice(c.i, c.j).Kind, c.kind) << "site (" << c.i << ", " << c.j << ")";
  }
  EXPECT_EQ(board->Lattice(3, 3).Room, 0);
  EXPECT_EQ(board->Lattice(3, 3).Mark, MarkNone);
  EXPECT_EQ(board->Lattice(-1, 21).Room, RingRoom);
}

// The ring lies at 2N + 1, which is 21 for ten rows and 253 for the largest board. The site one
// past it is out of range and throws TRangeError.
TEST(ClearBoard, LargestBoardWritesFarRingAt253) {
  auto board = std::make_unique<TBoard>();
  board->RowCount = MaxBoardSize;
  board->ColCount = MaxBoardSize;
  board->ClearBoard();
  EXPECT_EQ(board->Lattice(253, 253).Kind, KindRing);
  EXPECT_EQ(board->Lattice(252, 1).Kind, KindThick);
  EXPECT_THROW(board->Lattice(254, 0), TRangeError);
}

// With no rows or columns, 2N is 0, so the frame is site 0 alone and the ring starts at 1 and at
// -1.
TEST(ClearBoard, EmptyBoardHasFrameAndRingOnly) {
  auto board = std::make_unique<TBoard>();
  board->RowCount = 0;
  board->ColCount = 0;
  board->ClearBoard();
  EXPECT_EQ(board->Lattice(0, 0).Kind, KindThick);
  EXPECT_EQ(board->Lattice(1, 1).Kind, KindRing);
  EXPECT_EQ(board->Lattice(-1, -1).Kind, KindRing);
}

}  // namespace
