#include "window/SymbolList.h"

#include <QAbstractButton>
#include <algorithm>

#include "window/Appearance.h"

TSymbolList::TSymbolList(QWidget* parent)
    : TRadioGroup(parent, QString(),
                  {QString(), QStringLiteral("Ｓ"), QStringLiteral("Ｇ"), QStringLiteral("○"), QStringLiteral("△")}) {
  resize(49, 137);
  SetFontOf(this, 12, true, FaceGothic, clBlack);
  // Laid over the board like any pop-up: opaque and framed, so that no grid line or
  // wall runs across the items.
  setStyleSheet(QStringLiteral("TSymbolList { background-color: palette(window); border: 1px solid palette(shadow); }"));
  setAutoFillBackground(true);
  // The blank item has no text of its own: its name is said by its tooltip and,
  // for screen readers, by its accessible name. Each item's key is its number.
  Item(0)->setToolTip(tr("記号を消す（0）"));
  Item(0)->setAccessibleName(tr("記号を消す"));
  for (int k = 1; k < ItemCount(); ++k) Item(k)->setToolTip(tr("%1（%2）").arg(Item(k)->text()).arg(k));
  hide();
  connect(this, &TRadioGroup::Click, this, [this] { emit Chosen(static_cast<TMark>(ItemIndex())); });
}

void TSymbolList::ShowAt(QPoint pointer, QRect area) {
  int left = area.left() + pointer.x() - width() / 2;
  int top = area.top() + pointer.y() - height() / 2;
  // Where the area is the smaller, its far side wins.
  left = std::max(left, area.left());
  left = std::min(left, area.left() + area.width() - width());
  top = std::max(top, area.top());
  top = std::min(top, area.top() + area.height() - height());
  // With no item chosen, a click on the item chosen last time counts as a choice too.
  SetItemIndex(-1);
  move(left, top);
  show();
  raise();
}
