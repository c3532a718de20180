/*
 * Keeps lists of framed cells and an optional painted board, and paints them over the drawing
 * surface at every paint event. The painted board comes first, as a cached image drawn by the
 * board's renderer on a twin surface. Reason frames follow, and the marked cells' frames go on
 * top. Cells are mapped through the surface each time, so the frames follow the view. ShowCells
 * drops any painted board, while ShowPainting keeps the frames. An event filter keeps the overlay
 * the surface's size.
 */
#include "display/BoardOverlay.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

#include "board/Picking.h"
#include "display/BoardRenderer.h"
#include "display/Canvas.h"
#include "display/DrawingSurface.h"

namespace {

constexpr int FrameWidth = 3;
// Three pixels, one more than a wall covers on each side of its line.
constexpr int WallClearance = 3;

}  // namespace

TBoardOverlay::TBoardOverlay(TDrawingSurface& surface, const TBoard& board)
    : QWidget(&surface), Surface(surface), Board(board) {
  setObjectName(QStringLiteral("BoardOverlay"));
  // Clicks and moves pass through to the surface beneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Without a background, only what paintEvent draws covers the board.
  setAttribute(Qt::WA_NoSystemBackground);
  setGeometry(surface.rect());
  // The filter sees the surface's resizes, so the overlay can follow them.
  surface.installEventFilter(this);
  show();
}

QColor TBoardOverlay::ColorOf(TMarkKind kind) {
  switch (kind) {
    case MarkHint: return QColor(0, 90, 255);
    case MarkDiffering: return QColor(230, 0, 160);
    case MarkContradiction: return QColor(230, 0, 0);
    case MarkRing: return QColor(255, 90, 0);
    case MarkReason: return QColor(150, 0, 200);
  }
  // Reached only by a value outside the enum.
  return Qt::black;
}

void TBoardOverlay::ShowCells(TMarkKind kind, std::vector<TCellPos> cells, std::vector<TCellPos> reasons) {
  CellKind = kind;
  Cells = std::move(cells);
  Reasons = std::move(reasons);
  // Showing cells replaces everything shown, the painted board included.
  Painted.reset();
  update();
}

void TBoardOverlay::ShowPainting(std::shared_ptr<const TBoard> painted) {
  Painted = std::move(painted);
  // The cached image belongs to the previous board; the next paint draws the new one.
  PaintedImage = QImage();
  update();
}

void TBoardOverlay::Clear() {
  // Nothing is shown, so no repaint is asked for.
  if (IsEmpty()) return;
  Cells.clear();
  Reasons.clear();
  Painted.reset();
  PaintedImage = QImage();
  update();
}

QRect TBoardOverlay::ScreenArea(const std::vector<TCellPos>& cells) const {
  QRect area;
  for (const TCellPos& cell : cells) area |= CellArea(cell.Row, cell.Col);
  // The rectangle is clipped to the surface; when no cell is in sight it comes out empty and is
  // returned as it is, unmapped.
  area &= Surface.rect();
  if (area.isEmpty()) return {};
  return QRect(Surface.mapToGlobal(area.topLeft()), area.size());
}

QRect TBoardOverlay::BoardScreenArea() const {
  // The first and last cells span the rectangle around the whole board.
  return ScreenArea({TCellPos{1, 1}, TCellPos{Board.RowCount, Board.ColCount}});
}

std::vector<uint8_t> TBoardOverlay::ShownPainting() const {
  std::vector<uint8_t> shades;
  if (!Painted) return shades;
  // Row by row, columns left to right: a 2 by 3 board gives six entries.
  for (int r = 1; r <= Painted->RowCount; ++r)
    for (int c = 1; c <= Painted->ColCount; ++c) shades.push_back(Painted->RoomOf(r, c).Color);
  return shades;
}

// A surface of its own with the view of the shown one: same size, density, origin,
// zoom and axes, so that the renderer puts every pixel where the board's would be.
const QImage& TBoardOverlay::PaintedPicture() {
  const QRect view(QPoint(Surface.OriginX, Surface.OriginY), Surface.size());
  // The cached image is reused only while origin, size, unit and pixel ratio all match those it
  // was drawn with.
  if (!PaintedImage.isNull() && view == PaintedView && Surface.Unit == PaintedUnit &&
      Surface.PixelRatio() == PaintedRatio)
    return PaintedImage;
  // The twin surface needs a parent of the surface's size; both last only for this call, and the
  // picture is kept in PaintedImage before they go.
  QWidget holder;
  holder.resize(Surface.size());
  TDrawingSurface twin(&holder);
  twin.SetPixelRatio(Surface.PixelRatio());
  twin.SetOrigin(Surface.OriginX, Surface.OriginY);
  twin.SetUnit(Surface.Unit);
  // The six entries of the surface's matrix are read as one contiguous run, giving the twin the
  // same zoom and axes.
  std::copy(&Surface.Matrix[0][0], &Surface.Matrix[0][0] + 6, &twin.Matrix[0][0]);
  twin.SetFontSize(Surface.Canvas().FontSize());
  // The renderer seeds its board-area fill from the view centre, so the twin gets the same centre
  // as the shown board.
  const QPointF centre = Surface.ScreenToWorld(Surface.width() / 2, Surface.height() / 2);
  TBoardRenderer(twin, *Painted, centre).DrawBoard();
  PaintedImage = twin.Picture();
  // With the surface's ratio, drawImage places a high-density picture at the surface's logical
  // size.
  PaintedImage.setDevicePixelRatio(Surface.PixelRatio());
  PaintedView = view;
  PaintedUnit = Surface.Unit;
  PaintedRatio = Surface.PixelRatio();
  return PaintedImage;
}

QRect TBoardOverlay::CellArea(int row, int col) const {
  const auto [x, y] = WorldOfCell(row, col, Board.RowCount, Board.ColCount);
  const QPoint topLeft = Surface.WorldToScreen(x - 1, y - 1);
  const QPoint bottomRight = Surface.WorldToScreen(x + 1, y + 1);
  // The surface flips y, so the mapped corners can come out swapped; normalized puts them in order
  // before the wall clearance is taken off.
  return QRect(topLeft, bottomRight)
      .normalized()
      .adjusted(WallClearance, WallClearance, -WallClearance, -WallClearance);
}

void TBoardOverlay::paintEvent(QPaintEvent*) {
  if (IsEmpty()) return;
  QPainter painter(this);
  // The painted board goes down first, so every frame lies over it.
  if (Painted) painter.drawImage(QPoint(0, 0), PaintedPicture());
  painter.setBrush(Qt::NoBrush);
  // Reasons are framed before the marked cells, so a cell in both lists shows its own kind's
  // colour.
  FrameCells(painter, Reasons, MarkReason);
  FrameCells(painter, Cells, CellKind);
}

void TBoardOverlay::FrameCells(QPainter& painter, const std::vector<TCellPos>& cells, TMarkKind kind) const {
  QPen pen(ColorOf(kind), FrameWidth);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  for (const TCellPos& cell : cells) {
    // The pen is centred on the path: inset by half its width to stay inside the area.
    const QRect area = CellArea(cell.Row, cell.Col).adjusted(1, 1, -2, -2);
    // At small zoom the inset leaves nothing, and the cell gets no frame.
    if (area.width() > 0 && area.height() > 0) painter.drawRect(area);
  }
}

// The overlay covers the surface whatever its size.
bool TBoardOverlay::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &Surface && event->type() == QEvent::Resize) setGeometry(Surface.rect());
  // The base result is returned, so the surface still receives its resize.
  return QWidget::eventFilter(watched, event);
}
