/*
 * Exercises wall editing on a cleared 10 by 10 board: a left press picks the nearest lattice site,
 * dragging extends a run of flipped lines along the start line, and a release ends it. Lattice
 * positions run from -1 to 21 on each axis. The tests treat a site at an even row and odd column
 * as a horizontal line and one at an odd row and even column as a vertical line, rows and columns
 * 0 and 20 as the frame, and -1 and 21 as the outer ring. Kinds snapshots every site so a test can
 * compare the whole board with a copy whose expected lines are flipped, while DrawnEdges reports
 * and clears what the recording view was told.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "GameTestAccess.h"
#include "RecordingView.h"
#include "TestClock.h"
#include "board/Picking.h"
#include "game/Game.h"

namespace {

using TSite = std::pair<int, int>;

class WallEditing : public ::testing::Test {
 protected:
  // Looped tests also call this to start each case on a new game; clearing Calls last hides the
  // calls made while the board was set up.
  void SetUp() override {
    game = std::make_unique<TGame>(view, clock);
    TBoard& board = TGameTestAccess::Board(*game);
    board.RowCount = 10;
    board.ColCount = 10;
    board.ClearBoard();
    game->ChooseEditing();
    view.Calls.clear();
  }

  // Pointer positions are given as fractional lattice positions (i, j).
  void Press(double i, double j) {
    // WorldOfLattice maps the lattice position to world coordinates for a 10 by 10 board, so
    // fractional positions land between sites.
    const TWorldPoint point = WorldOfLattice(i, j, 10, 10);
    game->PressOnBoard(point.X, point.Y, ButtonLeft);
  }
  void Move(double i, double j) {
    const TWorldPoint point = WorldOfLattice(i, j, 10, 10);
    game->MoveOnBoard(point.X, point.Y);
  }
  // The release's point does not matter to a wall run.
  void Release() { game->ReleaseOnBoard(0, 0, ButtonLeft); }
  const auto& Run() { return TGameTestAccess::WallRun(*game); }

  // Returns a reference, so tests also use it to set a line's kind directly before acting.
  TSiteKind& Kind(int i, int j) { return TGameTestAccess::Board(*game).Lattice(i, j).Kind; }

  std::vector<uint8_t> Kinds() {
    std::vector<uint8_t> kinds;
    // 23 by 23 sites stored row by row starting from -1, matching the index (i + 1) * 23 + (j + 1)
    // used by KindsWithFlipped.
    for (int i = -1; i <= 21; ++i) {
      for (int j = -1; j <= 21; ++j) kinds.push_back(Kind(i, j));
    }
    return kinds;
  }

  // The board's lines as they are, with the given edges flipped.
  std::vector<uint8_t> KindsWithFlipped(std::vector<uint8_t> kinds, const std::vector<TSite>& flipped) {
    for (const auto& [i, j] : flipped) {
      uint8_t& kind = kinds[static_cast<size_t>((i + 1) * 23 + (j + 1))];
      // Thin becomes thick and every other kind becomes thin.
      kind = kind == KindThin ? KindThick : KindThin;
    }
    return kinds;
  }

  // The edges the view was told of since the last call, one change after another.
  std::vector<TSite> DrawnEdges() {
    std::vector<TSite> edges;
    // Changes are flattened in the order the view received them; clearing both records afterwards
    // means the next call reports only newer changes.
    for (const auto& change : view.WallChanges) {
      for (const TLatticePos& edge : change) edges.emplace_back(edge.Row, edge.Col);
    }
    view.Calls.clear();
    view.WallChanges.clear();
    return edges;
  }

  TRecordingView view;
  TTestClock clock;
  std::unique_ptr<TGame> game;
};

TEST_F(WallEditing, ClickFlipsTheNearestLine) {
  struct Case {
    const char* what;
    double i;
    double j;
    TSite edge;
  };
  const Case cases[] = {
      {"midpoint of a horizontal line", 4, 5, {4, 5}},
      {"midpoint of a vertical line", 7, 8, {7, 8}},
      {"a corner: the line right of it", 4, 4, {4, 5}},
      {"a cell centre: the line right of it", 5, 5, {5, 6}},
      {"last inner corner: the line right of it", 18, 18, {18, 19}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    // Set before the snapshot so the vertical-midpoint case turns a thick line thin. A corner
    // (4,4), a cell centre (5,5) and the last inner corner (18,18) each pick the line one column
    // to the right.
    Kind(7, 8) = KindThick;
    const std::vector<uint8_t> before = Kinds();
    Press(c.i, c.j);
    EXPECT_TRUE(game->WallRunUnderWay());
    Release();
    EXPECT_EQ(Kinds(), KindsWithFlipped(before, {c.edge}));
    EXPECT_EQ(DrawnEdges(), std::vector<TSite>{c.edge});
    EXPECT_FALSE(game->WallRunUnderWay());
    EXPECT_TRUE(game->Modified());
  }
}

TEST_F(WallEditing, DragOverFiveLinesAndBackRestoresThemExactly) {
  Kind(4, 7) = KindThick;
  const std::vector<uint8_t> before = Kinds();
  // The press flips (4,3) at once. Off-line points such as (4.4, 7) and (3.7, 9) still pick (4,7)
  // and (4,9), so each move adds the next line of row 4, and the thickened (4,7) turns thin.
  Press(4, 3);
  EXPECT_EQ(DrawnEdges(), (std::vector<TSite>{{4, 3}}));
  Move(4, 5);
  EXPECT_EQ(DrawnEdges(), (std::vector<TSite>{{4, 5}})) << "only the edge the run gained";
  Move(4.4, 7);
  Move(3.7, 9);
  Move(4, 11);
  EXPECT_EQ(Kinds(), KindsWithFlipped(before, {{4, 3}, {4, 5}, {4, 7}, {4, 9}, {4, 11}}));
  EXPECT_EQ(Kind(4, 7), KindThin);
  EXPECT_EQ(Run().EndRow, 4);
  EXPECT_EQ(Run().EndCol, 11);

  DrawnEdges();
  Move(4, 9);
  EXPECT_EQ(DrawnEdges(), (std::vector<TSite>{{4, 11}})) << "only the edge the run lost";
  // Walking back through 7, 5 and 3 takes each line back, so every site but the start matches the
  // snapshot again and (4,7) is thick once more; the release keeps the start's flip.
  for (double j : {7, 5, 3}) Move(4, j);
  EXPECT_EQ(Kinds(), KindsWithFlipped(before, {{4, 3}}));
  EXPECT_EQ(Kind(4, 7), KindThick);
  Release();
  EXPECT_EQ(Kinds(), KindsWithFlipped(before, {{4, 3}}));
  EXPECT_TRUE(game->Modified());
}

TEST_F(WallEditing, DragToTheLeftFlipsTheNewEdgesInIncreasingOrder) {
  Press(12, 9);
  DrawnEdges();
  // Going from 9 down to 3 adds three lines, yet they are reported from the lowest column up.
  Move(12, 3);
  EXPECT_EQ(DrawnEdges(), (std::vector<TSite>{{12, 3}, {12, 5}, {12, 7}}));
  // Past the start to the other side: the left part is taken back, the right part flipped.
  Move(12, 13);
  EXPECT_EQ(DrawnEdges(), (std::vector<TSite>{{12, 3}, {12, 5}, {12, 7}, {12, 11}, {12, 13}}));
  EXPECT_EQ(Kind(12, 7), KindThin);
  EXPECT_EQ(Kind(12, 9), KindThick);
  EXPECT_EQ(Kind(12, 13), KindThick);
}

TEST_F(WallEditing, MoveOnTheSameEdgeRedrawsNothing) {
  Press(4, 3);
  const std::vector<uint8_t> flipped = Kinds();
  DrawnEdges();
  // (4.2, 3.3) is nearest to the same site (4,3), so the run is unchanged and nothing is redrawn.
  Move(4.2, 3.3);
  EXPECT_TRUE(DrawnEdges().empty());
  EXPECT_EQ(Kinds(), flipped);
}

TEST_F(WallEditing, LinesOfTheOtherOrientationAreIgnoredThenTheRunFollowsTheStartLine) {
  const std::vector<uint8_t> before = Kinds();
  Press(3, 4);  // a vertical line
  DrawnEdges();
  Move(6, 5);   // nearest line horizontal
  Move(8, 8);   // a corner picks the horizontal line right of it
  EXPECT_TRUE(DrawnEdges().empty());
  EXPECT_EQ(Kinds(), KindsWithFlipped(before, {{3, 4}}));
  EXPECT_EQ(Run().EndRow, 3);
  EXPECT_EQ(Run().EndCol, 4);

  // (9,8) is a vertical line, so it counts although it lies in column 8: the run follows column 4
  // from row 3 to row 9, flipping rows 5, 7 and 9, while EndRow and EndCol keep the picked site.
  Move(9, 8);  // vertical again, in another column: the run reaches row 9 in column 4
  EXPECT_EQ(Kinds(), KindsWithFlipped(before, {{3, 4}, {5, 4}, {7, 4}, {9, 4}}));
  EXPECT_EQ(Run().EndRow, 9);
  EXPECT_EQ(Run().EndCol, 8);

  Press(14, 3);  // a horizontal line; vertical lines are ignored, horizontal ones in any row steer it
  // (13,6) is a vertical site, so (14,5) stays thin until (2,7) carries the run along row 14 to
  // column 7.
  Move(13, 6);
  EXPECT_EQ(Kind(14, 5), KindThin);
  Move(2, 7);
  EXPECT_EQ(Kinds(), KindsWithFlipped(before, {{3, 4}, {5, 4}, {7, 4}, {9, 4}, {14, 3}, {14, 5}, {14, 7}}));
}

TEST_F(WallEditing, PressesOnTheFrameOrOffTheBoardStartNothing) {
  struct Case {
    const char* what;
    double i;
    double j;
    TSite picked;
  };
  // Picked sites follow the same choice as inside the board, for example (0,0) picks (0,1) and
  // (-3,7) picks (-3,8). The site is stored as the run's start even though no run begins.
  const Case cases[] = {
      {"top frame line", 0, 5, {0, 5}},
      {"bottom frame line", 20, 5, {20, 5}},
      {"left frame line", 5, 0, {5, 0}},
      {"right frame line", 5, 20, {5, 20}},
      {"top left frame corner", 0, 0, {0, 1}},
      {"inside the last cell, nearest the right frame line", 18.5, 19.8, {19, 20}},
      {"above the board", -3, 7, {-3, 8}},
      {"far below and right", 300, 500.5, {300, 501}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    const std::vector<uint8_t> before = Kinds();
    Press(c.i, c.j);
    EXPECT_FALSE(game->WallRunUnderWay());
    EXPECT_EQ(TSite(Run().StartRow, Run().StartCol), c.picked);
    Move(4, 5);
    EXPECT_EQ(Kinds(), before);
    EXPECT_TRUE(DrawnEdges().empty());
    // Press and move alone leave the problem unmodified.
    EXPECT_FALSE(game->Modified());
    Release();
    EXPECT_TRUE(game->Modified()) << "the release marks the problem changed all the same";
  }
}

TEST_F(WallEditing, MovesOffTheBoardKeepTheRunAtItsLastEnd) {
  const std::vector<uint8_t> before = Kinds();
  Press(4, 3);
  Move(4, 19);
  const std::vector<uint8_t> fullRun = KindsWithFlipped(
      before, {{4, 3}, {4, 5}, {4, 7}, {4, 9}, {4, 11}, {4, 13}, {4, 15}, {4, 17}, {4, 19}});
  EXPECT_EQ(Kinds(), fullRun);
  DrawnEdges();
  // Points on the right frame column, beyond the board and at magnitudes up to 1e12 must all leave
  // the run's end at column 19.
  const std::pair<double, double> offBoard[] = {{4, 20}, {4, 25}, {-40, 9}, {1e9, -1e9}, {-1e12, 3e12}};
  for (const auto& [i, j] : offBoard) Move(i, j);
  EXPECT_TRUE(DrawnEdges().empty());
  EXPECT_EQ(Kinds(), fullRun);
  EXPECT_EQ(Run().EndCol, 19);
  EXPECT_EQ(Kind(4, 20), KindThick) << "the frame stays thick";
  Release();
  EXPECT_EQ(Kinds(), fullRun);
}

TEST_F(WallEditing, DoubleClickLeavesTheLineAsItWas) {
  Kind(6, 7) = KindThick;
  const std::vector<uint8_t> before = Kinds();
  Press(6, 7);
  Release();
  Press(6, 7);
  Release();
  EXPECT_EQ(Kinds(), before);
  // Each click reports the same site, so the view is told of it twice.
  EXPECT_EQ(DrawnEdges(), (std::vector<TSite>{{6, 7}, {6, 7}}));
  EXPECT_TRUE(game->Modified());
}

TEST_F(WallEditing, ToggleEdgeRunFlipsOnlyLinesAlongTheEdgeLine) {
  const std::vector<uint8_t> before = Kinds();
  TGameTestAccess::ToggleEdgeRun(*game, 4, 9, 17, 3);  // horizontal: the end row is not used
  // ToggleEdgeRun reports the whole run as one change, listing (4,3) to (4,9) in increasing column
  // order although it was given from column 9 down to 3.
  EXPECT_EQ(view.WallChanges.size(), 1u) << "the run is one change";
  EXPECT_EQ(DrawnEdges(), (std::vector<TSite>{{4, 3}, {4, 5}, {4, 7}, {4, 9}}));
  EXPECT_EQ(Kinds(), KindsWithFlipped(before, {{4, 3}, {4, 5}, {4, 7}, {4, 9}}));

  TGameTestAccess::ToggleEdgeRun(*game, 1, 4, -1,
                                 15);  // vertical, reaching the outside ring: the end column is not used
  // Steps of two skip the frame at row 0, so the run covers (-1,4) and (1,4); the ring site is
  // reported yet still reads as KindRing afterwards, while (1,4) turns thick.
  EXPECT_EQ(DrawnEdges(), (std::vector<TSite>{{-1, 4}, {1, 4}}));
  EXPECT_EQ(Kind(-1, 4), KindRing);
  EXPECT_EQ(Kind(1, 4), KindThick);
}

}  // namespace
