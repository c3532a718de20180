#include "display/BoardPainter.h"

TColor TBoardPainter::RoomColor(uint8_t color) {
  switch (color) {
    case ColorRoad: return clRoadYellow;
    case ColorBush: return clGreen;
    default: return clWhite;
  }
}

QString TBoardPainter::SymbolText(uint8_t mark) {
  switch (mark) {
    case MarkStart: return QStringLiteral("Ｓ");
    case MarkGoal: return QStringLiteral("Ｇ");
    case MarkCircle: return QStringLiteral("○");
    case MarkTriangle: return QStringLiteral("△");
    case MarkDot: return QStringLiteral("・");  // a mark on the board, alike in every language
    default: return QString();
  }
}

void TBoardPainter::PaintFrame() {
  const int lastI = 2 * Board.RowCount;
  const int lastJ = 2 * Board.ColCount;
  Medium.Page();
  Medium.Outline(lastI, lastJ);
  for (int i = 2; i < lastI; i += 2) Medium.GridLine(i, 0, i, lastJ);
  for (int j = 2; j < lastJ; j += 2) Medium.GridLine(0, j, lastI, j);
}

void TBoardPainter::PaintEdge(int i, int j) {
  Medium.EraseEdge(i, j);
  const bool thin = Board.Lattice(i, j).Kind == KindThin;
  Medium.Edge(i, j, !thin);
  if (thin) RestoreLinesAtEnds(i, j);
}

// Erasing an edge reaches over both of its end corners, where other lines cross;
// those are drawn again so that the corners look as a full redraw would draw them.
// A wall drawn thick covers its corners itself.
void TBoardPainter::RestoreLinesAtEnds(int i, int j) {
  const bool vertical = i % 2 != 0;
  for (int end : {-1, 1}) {
    const int ci = vertical ? i + end : i;
    const int cj = vertical ? j : j + end;
    const int around[4][2] = {{ci - 1, cj}, {ci + 1, cj}, {ci, cj - 1}, {ci, cj + 1}};
    for (const auto& site : around) {
      const int si = site[0];
      const int sj = site[1];
      if ((si == i && sj == j) || !IsOnBoard(si, sj)) continue;
      Medium.Edge(si, sj, Board.Lattice(si, sj).Kind == KindThick || IsOnFrame(si, sj));
    }
  }
}

bool TBoardPainter::IsOnBoard(int i, int j) const {
  return i >= 0 && j >= 0 && i <= 2 * Board.RowCount && j <= 2 * Board.ColCount;
}

// The outline is drawn thick whatever the frame's sites hold.
bool TBoardPainter::IsOnFrame(int i, int j) const {
  return i == 0 || j == 0 || i == 2 * Board.RowCount || j == 2 * Board.ColCount;
}

// While editing, rooms are not yet rooms: every cell is blank up to its lines.
void TBoardPainter::PaintCell(int i, int j) {
  const TLatticeSite& site = Board.Lattice(i, j);
  const bool editing = Board.Mode == ModeEditing;
  Medium.Cell(i, j,
              TCellLook{editing ? clWhite : RoomColor(Board.Rooms[site.Room].Color), editing, SymbolText(site.Mark)});
}

void TBoardPainter::PaintBoard() {
  PaintFrame();
  for (int i = 0; i <= 2 * Board.RowCount; ++i) {
    for (int j = 0; j <= 2 * Board.ColCount; ++j) {
      if ((i + j) % 2 != 0) {
        if (Board.Lattice(i, j).Kind == KindThick) PaintEdge(i, j);
      } else if (i % 2 != 0) {
        PaintCell(i, j);
      }
    }
  }
}
