#include "display/BoardOverlay.h"

#include <QEvent>
#include <QPainter>

#include "board/Picking.h"
#include "display/BoardRenderer.h"
#include "display/Canvas.h"
#include "display/DrawingSurface.h"

namespace {

constexpr int FrameWidth = 3;
constexpr int WallClearance = 3;
// Opaque enough to show the colour, light enough to leave the symbols readable.
constexpr int PaintingAlpha = 190;

QColor ShadeColor(uint8_t shade) {
  QColor colour(RgbOf(TBoardRenderer::RoomColor(shade)));
  colour.setAlpha(PaintingAlpha);
  return colour;
}

}  // namespace

TBoardOverlay::TBoardOverlay(TDrawingSurface& surface, const TBoard& board)
    : QWidget(&surface), Surface(surface), Board(board) {
  setObjectName(QStringLiteral("BoardOverlay"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setGeometry(surface.rect());
  surface.installEventFilter(this);
  show();
}

QColor TBoardOverlay::ColorOf(TMarkKind kind) {
  switch (kind) {
    case MarkHint: return QColor(0, 90, 255);
    case MarkDiffering: return QColor(230, 0, 160);
    case MarkContradiction: return QColor(230, 0, 0);
    case MarkRing: return QColor(255, 90, 0);
  }
  return Qt::black;
}

void TBoardOverlay::ShowCells(TMarkKind kind, std::vector<TCellPos> cells) {
  CellKind = kind;
  Cells = std::move(cells);
  Painting.clear();
  update();
}

void TBoardOverlay::ShowPainting(std::vector<uint8_t> cellShades) {
  Painting = std::move(cellShades);
  update();
}

void TBoardOverlay::Clear() {
  if (IsEmpty()) return;
  Cells.clear();
  Painting.clear();
  update();
}

QRect TBoardOverlay::CellArea(int row, int col) const {
  const auto [x, y] = WorldOfCell(row, col, Board.RowCount, Board.ColCount);
  const QPoint topLeft = Surface.WorldToScreen(x - 1, y - 1);
  const QPoint bottomRight = Surface.WorldToScreen(x + 1, y + 1);
  return QRect(topLeft, bottomRight).normalized().adjusted(WallClearance, WallClearance, -WallClearance,
                                                          -WallClearance);
}

void TBoardOverlay::paintEvent(QPaintEvent*) {
  if (IsEmpty()) return;
  QPainter painter(this);
  const int cols = Board.ColCount;
  if (!Painting.empty()) {
    for (std::size_t k = 0; k < Painting.size(); ++k) {
      if (Painting[k] == 0) continue;
      const int row = static_cast<int>(k) / cols + 1;
      const int col = static_cast<int>(k) % cols + 1;
      painter.fillRect(CellArea(row, col), ShadeColor(Painting[k]));
    }
  }
  QPen pen(ColorOf(CellKind), FrameWidth);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  for (const TCellPos& cell : Cells) {
    // The pen is centred on the path: inset by half its width to stay inside the area.
    const QRect area = CellArea(cell.Row, cell.Col).adjusted(1, 1, -2, -2);
    if (area.width() > 0 && area.height() > 0) painter.drawRect(area);
  }
}

// The overlay covers the surface whatever its size.
bool TBoardOverlay::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &Surface && event->type() == QEvent::Resize) setGeometry(Surface.rect());
  return QWidget::eventFilter(watched, event);
}
