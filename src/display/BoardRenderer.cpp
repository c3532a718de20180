#include "display/BoardRenderer.h"

#include <algorithm>

#include "display/BoardPainter.h"

namespace {

constexpr int EraseWidth = 5;
constexpr int EditBoxWidth = 1;
// Half the side of the white box that wipes a cell in editing mode, in world units:
// it keeps clear of the cell's lines, which are not redrawn.
constexpr double EditBoxHalf = 0.8;

}  // namespace

void TBoardRenderer::DrawFrame() { TBoardPainter(*this, Board).PaintFrame(); }
void TBoardRenderer::DrawEdge(int i, int j) { TBoardPainter(*this, Board).PaintEdge(i, j); }
void TBoardRenderer::DrawCell(int i, int j) { TBoardPainter(*this, Board).PaintCell(i, j); }
void TBoardRenderer::DrawBoard() { TBoardPainter(*this, Board).PaintBoard(); }

void TBoardRenderer::Page() { Image.Clear(clMaroon); }

void TBoardRenderer::Outline(int lastI, int lastJ) {
  const TWorldPoint first = WorldAt(0, 0);
  const TWorldPoint last = WorldAt(lastI, lastJ);
  Image.SetPenWidth(TBoardPainter::OutlineWidth);
  Image.SetPenColor(clBlack);
  Image.SetBrushColor(clWhite);
  Image.Rectangle(first.X, last.X, first.Y, last.Y);
  FillBoardArea();
}

// The fill is seeded at the view centre, moved inside the outline's band when the
// view centre lies on it (a scroll bar at its end puts it right on the outline):
// seeded on the black band itself the fill would leave the board area maroon.
void TBoardRenderer::FillBoardArea() {
  const double margin = Image.Unit > 0 ? (TBoardPainter::OutlineWidth / 2 + 1) / static_cast<double>(Image.Unit) : 0;
  const double xLimit = Board.ColCount - margin;
  const double yLimit = Board.RowCount - margin;
  if (xLimit < 0 || yLimit < 0) return;  // the band covers the whole board
  Image.FloodFill(1, std::clamp(ViewCentre.x(), -xLimit, xLimit), std::clamp(ViewCentre.y(), -yLimit, yLimit));
}

void TBoardRenderer::GridLine(int fromI, int fromJ, int toI, int toJ) {
  const TWorldPoint from = WorldAt(fromI, fromJ);
  const TWorldPoint to = WorldAt(toI, toJ);
  Image.SetPenWidth(TBoardPainter::GridWidth);
  Image.Line(from.X, from.Y, to.X, to.Y);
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

void TBoardRenderer::EraseEdge(int i, int j) {
  Image.SetPenColor(clWhite);
  StrokeEdge(i, j, EraseWidth);
}

void TBoardRenderer::Edge(int i, int j, bool thick) {
  Image.SetPenColor(clBlack);
  StrokeEdge(i, j, thick ? TBoardPainter::ThickEdgeWidth : TBoardPainter::ThinEdgeWidth);
}

void TBoardRenderer::Cell(int i, int j, const TCellLook& look) {
  const auto [x, y] = WorldAt(i, j);
  Image.SetPenColor(clBlack);  // the border of the cell fill, and the pen every operation leaves
  Image.SetBrushColor(look.Fill);
  if (look.ClearOfLines) {
    Image.SetPenWidth(EditBoxWidth);
    Image.FillBox(true, x - EditBoxHalf, x + EditBoxHalf, y - EditBoxHalf, y + EditBoxHalf);
  } else {
    Image.FloodFill(1, x, y);
  }
  Image.SetFontColor(TBoardPainter::SymbolColor);
  if (!look.Symbol.isEmpty()) Image.TextAt(0, 0, x, y, look.Symbol);
}
