#pragma once
// The symbol list: blank, Ｓ, Ｇ, ○ and △, shown over the board where a cell was
// right-clicked in editing mode. A click on an item chooses that symbol, also the
// item chosen last time.

#include <QPoint>
#include <QRect>

#include "board/Lattice.h"
#include "window/RadioGroup.h"

class TSymbolList : public TRadioGroup {
  Q_OBJECT

 public:
  explicit TSymbolList(QWidget* parent);

  // Shows the list centred on the pointer, kept inside the surface's area; both are
  // in the parent's coordinates, the pointer relative to the area's corner.
  void ShowAt(QPoint pointer, QRect area);

 signals:
  void Chosen(TMark mark);
};
