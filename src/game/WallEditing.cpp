#include <algorithm>
#include <array>
#include <span>

#include "game/Game.h"
#include "board/Picking.h"

namespace {

void FlipWall(TLatticeSite& site) {
  if (site.Kind == KindThin) {
    site.Kind = KindThick;
  } else if (site.Kind == KindThick) {
    site.Kind = KindThin;
  }
}

// The edges one move of a wall run flips, told to the view as one change. A run lies
// on one line of the lattice, every other site of it.
class TFlippedEdges {
 public:
  void Flip(TBoard& board, int i, int j) {
    FlipWall(board.Lattice(i, j));
    Edges[Count++] = TLatticePos{i, j};
  }
  void Tell(TGameView& view) const {
    if (Count > 0) view.WallsChanged(std::span<const TLatticePos>(Edges.data(), Count));
  }

 private:
  std::array<TLatticePos, (LatticeHigh - LatticeLow) / 2 + 1> Edges{};
  std::size_t Count = 0;
};

}  // namespace

void TGame::ToggleEdgeRun(int16_t edgeRow, int16_t edgeCol, int16_t endRow, int16_t endCol) {
  // A game kept on the problem as it was cannot go on on another one.
  ForgetKeptGame();
  const bool vertical = edgeRow % 2 != 0;
  const int from = vertical ? std::min(edgeRow, endRow) : std::min(edgeCol, endCol);
  const int to = vertical ? std::max(edgeRow, endRow) : std::max(edgeCol, endCol);
  TFlippedEdges flipped;
  for (int k = from; k <= to; k += 2) flipped.Flip(TheBoard, vertical ? k : edgeRow, vertical ? edgeCol : k);
  flipped.Tell(View);
}

void TGame::StartWallRun(double wx, double wy) {
  const TLatticePos edge = PickEdge(wx, wy, TheBoard.RowCount, TheBoard.ColCount);
  WallRun.StartRow = edge.Row;
  WallRun.StartCol = edge.Col;
  WallRun.UnderWay = IsInteriorEdge(edge.Row, edge.Col, TheBoard.RowCount, TheBoard.ColCount);
  if (!WallRun.UnderWay) return;
  WallRun.EndRow = edge.Row;
  WallRun.EndCol = edge.Col;
  ToggleEdgeRun(WallRun.StartRow, WallRun.StartCol, WallRun.EndRow, WallRun.EndCol);
}

void TGame::ExtendWallRun(double wx, double wy) {
  if (!WallRun.UnderWay) return;
  const TLatticePos edge = PickEdge(wx, wy, TheBoard.RowCount, TheBoard.ColCount);
  if (!IsInteriorEdge(edge.Row, edge.Col, TheBoard.RowCount, TheBoard.ColCount)) return;
  // Only edges of the start edge's orientation steer the run.
  const bool sameOrientation =
      (WallRun.StartRow % 2 == 0 && edge.Col % 2 != 0) || (WallRun.StartCol % 2 == 0 && edge.Row % 2 != 0);
  if (!sameOrientation) return;
  MoveWallRunEnd(edge.Row, edge.Col);
}

// Taking the old run back and flipping the new one would flip every edge the two
// share twice; only the edges in one of them change, and only they are redrawn.
void TGame::MoveWallRunEnd(int32_t endRow, int32_t endCol) {
  const bool vertical = WallRun.StartRow % 2 != 0;
  const int start = vertical ? WallRun.StartRow : WallRun.StartCol;
  const int oldEnd = vertical ? WallRun.EndRow : WallRun.EndCol;
  const int newEnd = vertical ? endRow : endCol;
  WallRun.EndRow = endRow;
  WallRun.EndCol = endCol;
  const auto within = [start](int k, int end) { return std::min(start, end) <= k && k <= std::max(start, end); };
  TFlippedEdges flipped;
  for (int k = std::min({start, oldEnd, newEnd}); k <= std::max({start, oldEnd, newEnd}); k += 2) {
    if (within(k, oldEnd) == within(k, newEnd)) continue;
    flipped.Flip(TheBoard, vertical ? k : WallRun.StartRow, vertical ? WallRun.StartCol : k);
  }
  flipped.Tell(View);
}

void TGame::EndWallRun() {
  WallRun.UnderWay = false;
  TheModified = true;
}
