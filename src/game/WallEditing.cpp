#include <algorithm>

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

}  // namespace

void TGame::ToggleEdgeRun(int16_t edgeRow, int16_t edgeCol, int16_t endRow, int16_t endCol) {
  const bool vertical = edgeRow % 2 != 0;
  const int from = vertical ? std::min(edgeRow, endRow) : std::min(edgeCol, endCol);
  const int to = vertical ? std::max(edgeRow, endRow) : std::max(edgeCol, endCol);
  for (int k = from; k <= to; k += 2) {
    const int i = vertical ? k : edgeRow;
    const int j = vertical ? edgeCol : k;
    FlipWall(Board.Lattice(i, j));
    View.DrawEdge(i, j);
  }
}

void TGame::StartWallRun(double wx, double wy) {
  const TLatticePos edge = PickEdge(wx, wy, Board.RowCount, Board.ColCount);
  RunStartRow = edge.Row;
  RunStartCol = edge.Col;
  EdgeDragging = IsInteriorEdge(edge.Row, edge.Col, Board.RowCount, Board.ColCount);
  if (!EdgeDragging) return;
  RunEndRow = edge.Row;
  RunEndCol = edge.Col;
  ToggleEdgeRun(RunStartRow, RunStartCol, RunEndRow, RunEndCol);
}

void TGame::ExtendWallRun(double wx, double wy) {
  if (!EdgeDragging) return;
  const TLatticePos edge = PickEdge(wx, wy, Board.RowCount, Board.ColCount);
  if (!IsInteriorEdge(edge.Row, edge.Col, Board.RowCount, Board.ColCount)) return;
  // Only edges of the start edge's orientation steer the run.
  const bool sameOrientation =
      (RunStartRow % 2 == 0 && edge.Col % 2 != 0) || (RunStartCol % 2 == 0 && edge.Row % 2 != 0);
  if (!sameOrientation) return;
  ToggleEdgeRun(RunStartRow, RunStartCol, RunEndRow, RunEndCol);
  RunEndRow = edge.Row;
  RunEndCol = edge.Col;
  ToggleEdgeRun(RunStartRow, RunStartCol, RunEndRow, RunEndCol);
}

void TGame::EndWallRun() {
  EdgeDragging = false;
  Modified = true;
}
