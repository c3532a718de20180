/*
 * A captioned column of radio buttons whose ids are their positions. The group remembers the
 * checked index and the index before the last click, so the owner can take a click back after
 * Click is emitted.
 */
#include "window/RadioGroup.h"

#include <QRadioButton>
#include <QVBoxLayout>

TRadioGroup::TRadioGroup(QWidget* parent, const QString& caption, const QStringList& items)
    : QGroupBox(caption, parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(8, 2, 2, 2);
  column->setSpacing(0);
  for (int k = 0; k < items.size(); ++k) {
    auto* item = new QRadioButton(items[k], this);
    Buttons.addButton(item, k);
    column->addWidget(item);
  }
  connect(&Buttons, &QButtonGroup::idClicked, this, &TRadioGroup::ButtonClicked);
}

void TRadioGroup::SetItemIndex(int index) {
  // An index out of range, such as -1, clears every button instead.
  if (index >= 0 && index < ItemCount()) {
    Buttons.button(index)->setChecked(true);
    LastIndex = index;
    return;
  }
  // An exclusive group refuses to uncheck its last checked button.
  Buttons.setExclusive(false);
  for (QAbstractButton* item : Buttons.buttons()) item->setChecked(false);
  Buttons.setExclusive(true);
  LastIndex = -1;
}

// IndexBeforeClick is -1 when nothing was checked before the click, and restoring it then clears
// the group.
void TRadioGroup::TakeBackClick() { SetItemIndex(IndexBeforeClick); }

void TRadioGroup::ButtonClicked(int index) {
  // Clicking the button that is already checked changes nothing and emits nothing.
  if (index == LastIndex) return;
  IndexBeforeClick = LastIndex;
  LastIndex = index;
  emit Click();
}
