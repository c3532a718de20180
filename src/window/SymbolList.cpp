// The symbol list: opened over a cell by a right release in editing mode, it writes
// the chosen symbol into that cell and puts the pointer back on the board.

#include <QCursor>
#include <QSlider>

#include "display/MyImage.h"
#include "window/FormMain.h"
#include "window/RadioGroup.h"

void TFormMain::ShowSymbolList() {
  const int width = RadioGroupMark->width();
  const int height = RadioGroupMark->height();
  // The list lives in the image panel, where the surface begins right of the track bar.
  const int trackBar = TrackBarUnit->width();
  int left = ReleasePixel.x() - width / 2 + trackBar;
  int top = ReleasePixel.y() - height / 2;
  // Kept inside the surface's area; where the surface is the smaller, its far side wins.
  if (left < trackBar) left = trackBar;
  if (left > trackBar + Image->width() - width) left = trackBar + Image->width() - width;
  if (top < 0) top = 0;
  if (top > Image->height() - height) top = Image->height() - height;
  // With no item chosen, a click on the item chosen last time counts as a choice too.
  RadioGroupMark->SetItemIndex(-1);
  RadioGroupMark->move(left, top);
  RadioGroupMark->show();
  RadioGroupMark->raise();
}

void TFormMain::RadioGroupMarkClick() {
  const int mark = RadioGroupMark->ItemIndex();
  Game->ChooseSymbol(static_cast<TMark>(mark));
  // The pointer goes to the centre of the cell right of the target, which leaves the
  // symbol just placed uncovered.
  const TBoard& board = Game->Board();
  const TCellPos cell = Game->SymbolTarget();
  const QPoint onSurface = Image->WorldToScreen(2 * cell.Col + 1 - board.ColCount, 2 * cell.Row - 1 - board.RowCount);
  QCursor::setPos(Image->mapToGlobal(onSurface));
  RadioGroupMark->hide();
}
