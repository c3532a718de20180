#pragma once
// A captioned group of radio buttons whose choice may also be "none" (item -1).
// Click arrives only when the user's click changed the chosen item, never for a
// change made by the program.

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

class TRadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  TRadioGroup(QWidget* parent, const QString& caption, const QStringList& items);

  int ItemIndex() const { return Buttons.checkedId(); }
  // -1 clears the choice.
  void SetItemIndex(int index);
  QAbstractButton* Item(int index) const { return Buttons.button(index); }
  int ItemCount() const { return static_cast<int>(Buttons.buttons().size()); }
  // Puts back the choice that the user's last click replaced: the click was refused.
  void TakeBackClick();

 signals:
  void Click();

 private:
  void ButtonClicked(int index);

  QButtonGroup Buttons;
  int LastIndex = -1;
  int IndexBeforeClick = -1;
};
