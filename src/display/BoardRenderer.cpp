#include "display/BoardRenderer.h"

#include <QString>
#include <algorithm>

namespace {

constexpr int ThinEdgeWidth = 1;
constexpr int EraseWidth = 5;
constexpr int EditBoxWidth = 1;
// Half the side of the white box that wipes a cell in editing mode, in world units:
// it keeps clear of the cell's lines, which are not redrawn.
constexpr double EditBoxHalf = 0.8;

}  // namespace

TColor TBoardRenderer::RoomColor(uint8_t color) {
  switch (color) {
    case ColorRoad:
      return clRoadYellow;
    case ColorBush:
      return clGreen;
    default:
      return clWhite;
  }
}

QString TBoardRenderer::SymbolText(uint8_t mark) {
  switch (mark) {
    case MarkStart:
      return QStringLiteral("Ｓ");
    case MarkGoal:
      return QStringLiteral("Ｇ");
    case MarkCircle:
      return QStringLiteral("○");
    case MarkTriangle:
      return QStringLiteral("△");
    case MarkDot:
      return QStringLiteral("・");
    default:
      return QString();
  }
}

void TBoardRenderer::DrawFrame() {
  const TWorldPoint first = WorldAt(0, 0);
  const TWorldPoint last = WorldAt(2 * Board.RowCount, 2 * Board.ColCount);
  Image.Clear(clMaroon);
  Image.SetPenWidth(OutlineWidth);
  Image.SetPenColor(clBlack);
  Image.SetBrushColor(clWhite);
  Image.Rectangle(first.X, last.X, first.Y, last.Y);
  FillBoardArea();
  Image.SetPenWidth(GridWidth);
  for (int d = 1; d <= Board.RowCount - 1; ++d) {
    const double y = WorldAt(2 * d, 0).Y;
    Image.Line(first.X, y, last.X, y);
  }
  for (int e = 1; e <= Board.ColCount - 1; ++e) {
    const double x = WorldAt(0, 2 * e).X;
    Image.Line(x, first.Y, x, last.Y);
  }
}

// The fill is seeded at the view centre, moved inside the outline's band when the
// view centre lies on it (a scroll bar at its end puts it right on the outline):
// seeded on the black band itself the fill would leave the board area maroon.
void TBoardRenderer::FillBoardArea() {
  const double margin = Image.Unit > 0 ? (OutlineWidth / 2 + 1) / static_cast<double>(Image.Unit) : 0;
  const double xLimit = Board.ColCount - margin;
  const double yLimit = Board.RowCount - margin;
  if (xLimit < 0 || yLimit < 0) return;  // the band covers the whole board
  Image.FloodFill(1, std::clamp(ViewCentre.x(), -xLimit, xLimit),
                  std::clamp(ViewCentre.y(), -yLimit, yLimit));
}

TWorldPoint TBoardRenderer::WorldAt(int i, int j) const { return WorldOfLattice(i, j, Board.RowCount, Board.ColCount); }

void TBoardRenderer::StrokeEdge(int i, int j, int width) {
  const auto [x, y] = WorldAt(i, j);
  Image.SetPenWidth(width);
  if (i % 2 != 0) {
    Image.Line(x, y - 1, x, y + 1);
  } else {
    Image.Line(x - 1, y, x + 1, y);
  }
}

void TBoardRenderer::DrawEdge(int i, int j) {
  Image.SetPenColor(clWhite);
  StrokeEdge(i, j, EraseWidth);
  Image.SetPenColor(clBlack);
  const bool thin = Board.Lattice(i, j).Kind == KindThin;
  StrokeEdge(i, j, thin ? ThinEdgeWidth : ThickEdgeWidth);
  if (thin) RestoreLinesAtEnds(i, j);
}

// The erasing stroke of a wall reaches over both of its end corners, where other
// lines cross; those are drawn again so that the corners look as a full redraw
// would draw them. A wall drawn thick covers its corners itself.
void TBoardRenderer::RestoreLinesAtEnds(int i, int j) {
  const bool vertical = i % 2 != 0;
  for (int end : {-1, 1}) {
    const int ci = vertical ? i + end : i;
    const int cj = vertical ? j : j + end;
    const int around[4][2] = {{ci - 1, cj}, {ci + 1, cj}, {ci, cj - 1}, {ci, cj + 1}};
    for (const auto& site : around) {
      const int si = site[0];
      const int sj = site[1];
      if ((si == i && sj == j) || !IsOnBoard(si, sj)) continue;
      const bool thick = Board.Lattice(si, sj).Kind == KindThick || IsOnFrame(si, sj);
      StrokeEdge(si, sj, thick ? ThickEdgeWidth : ThinEdgeWidth);
    }
  }
}

bool TBoardRenderer::IsOnBoard(int i, int j) const {
  return i >= 0 && j >= 0 && i <= 2 * Board.RowCount && j <= 2 * Board.ColCount;
}

// The outline is drawn thick whatever the frame's sites hold.
bool TBoardRenderer::IsOnFrame(int i, int j) const {
  return i == 0 || j == 0 || i == 2 * Board.RowCount || j == 2 * Board.ColCount;
}

void TBoardRenderer::DrawCell(int i, int j) {
  const auto [x, y] = WorldAt(i, j);
  const TLatticeSite& site = Board.Lattice(i, j);
  Image.SetPenColor(clBlack);  // the border of the cell fill, and the pen every operation leaves
  if (Board.Mode == ModeEditing) {
    Image.SetBrushColor(clWhite);
    Image.SetPenWidth(EditBoxWidth);
    Image.FillBox(true, x - EditBoxHalf, x + EditBoxHalf, y - EditBoxHalf, y + EditBoxHalf);
  } else {
    Image.SetBrushColor(RoomColor(Board.Rooms[site.Room].Color));
    Image.FloodFill(1, x, y);
  }
  Image.SetFontColor(clBlue);
  const QString symbol = SymbolText(site.Mark);
  if (!symbol.isEmpty()) Image.TextAt(0, 0, x, y, symbol);
}

void TBoardRenderer::DrawBoard() {
  DrawFrame();
  for (int i = 0; i <= 2 * Board.RowCount; ++i) {
    for (int j = 0; j <= 2 * Board.ColCount; ++j) {
      if ((i + j) % 2 != 0) {
        if (Board.Lattice(i, j).Kind == KindThick) DrawEdge(i, j);
      } else if (i % 2 != 0) {
        DrawCell(i, j);
      }
    }
  }
}
