#include "display/CellCursor.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <algorithm>

#include "board/Picking.h"
#include "display/BoardPainter.h"
#include "display/DrawingSurface.h"

namespace {

constexpr int FrameWidth = 3;
// Clear of the cell's walls, which cover two pixels on each side of their line: an
// author moving the cursor along walls sees them whole.
constexpr int WallClearance = 3;

QString ColourWord(const TBoard& board, TCellPos cell) {
  // While editing every cell is drawn white, whatever its room held in play.
  if (board.Mode == ModeEditing) return QCoreApplication::translate("TCellCursor", "空地");
  switch (board.RoomOf(cell.Row, cell.Col).Color) {
    case ColorRoad: return QCoreApplication::translate("TCellCursor", "道");
    case ColorBush: return QCoreApplication::translate("TCellCursor", "藪");
    default: return QCoreApplication::translate("TCellCursor", "空地");
  }
}

QString Describe(const TBoard& board, TCellPos cell) {
  QString text = QCoreApplication::translate("TCellCursor", "%1行%2列：%3")
                     .arg(cell.Row)
                     .arg(cell.Col)
                     .arg(ColourWord(board, cell));
  const QString symbol = TBoardPainter::SymbolText(board.Cell(cell.Row, cell.Col).Mark);
  if (!symbol.isEmpty()) text = QCoreApplication::translate("TCellCursor", "%1，%2").arg(text, symbol);
  return text;
}

}  // namespace

TCellCursor::TCellCursor(TDrawingSurface& surface, const TBoard& board)
    : QWidget(&surface), Surface(surface), Board(board) {
  setObjectName(QStringLiteral("CellCursor"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  // Focus only from the program: the key that shows the cursor gives it.
  setFocusPolicy(Qt::NoFocus);
  setAccessibleName(tr("マスのカーソル"));
  setGeometry(surface.rect());
  surface.installEventFilter(this);
  hide();
}

void TCellCursor::MoveTo(int row, int col) {
  TheCell = TCellPos{static_cast<uint8_t>(std::clamp(row, 1, static_cast<int>(Board.RowCount))),
                     static_cast<uint8_t>(std::clamp(col, 1, static_cast<int>(Board.ColCount)))};
  Announce();
  update();
}

void TCellCursor::BoardChanged() {
  // A hidden cursor has nothing to tell; showing it places it again.
  if (!isVisible()) return;
  if (TheCell.Row > Board.RowCount || TheCell.Col > Board.ColCount)
    MoveTo(TheCell.Row, TheCell.Col);
  else
    Announce();
}

void TCellCursor::Announce() {
  const QString description = Describe(Board, TheCell);
  // The toolkit tells assistive technology of every description set, the same too.
  if (description != accessibleDescription()) setAccessibleDescription(description);
}

void TCellCursor::paintEvent(QPaintEvent*) {
  const auto [x, y] = WorldOfCell(TheCell.Row, TheCell.Col, Board.RowCount, Board.ColCount);
  QRect area = QRect(Surface.WorldToScreen(x - 1, y - 1), Surface.WorldToScreen(x + 1, y + 1)).normalized();
  // At small zooms the frame takes the whole cell rather than vanish.
  if (area.width() > 2 * (WallClearance + FrameWidth))
    area.adjust(WallClearance, WallClearance, -WallClearance, -WallClearance);
  // The pen is centred on the path: inset by half its width to stay inside the area.
  area.adjust(1, 1, -2, -2);
  if (area.width() <= 0 || area.height() <= 0) return;
  QPainter painter(this);
  painter.setBrush(Qt::NoBrush);
  // Black dashes on white: seen on every fill, and unlike the engine's coloured marks.
  painter.setPen(QPen(Qt::white, FrameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawRect(area);
  painter.setPen(QPen(Qt::black, FrameWidth, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin));
  painter.drawRect(area);
}

// The cursor covers the surface whatever its size.
bool TCellCursor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &Surface && event->type() == QEvent::Resize) setGeometry(Surface.rect());
  return QWidget::eventFilter(watched, event);
}
