#pragma once
// How the window's components are made: each is found by its objectName (its name in
// the window's code, or the component name it keeps), and buttons share one look.

#include <QPushButton>
#include <QRect>
#include <QString>

#include "window/Dialogs.h"

template <typename TWidget>
TWidget* Named(TWidget* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// Where the buttons added below a panel's own go: in the same column, at the same pitch.
inline constexpr int ControlLeft = 16;
inline constexpr int ButtonWidth = 100;
inline constexpr int ButtonHeight = 28;
inline constexpr int ButtonPitch = 36;

// A command button at its fixed place, out of the focus chain, disabled until its
// command state enables it.
inline QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect place) {
  auto* button = Named(new QPushButton(caption, parent), name);
  button->setGeometry(place);
  button->setFocusPolicy(Qt::NoFocus);
  button->setEnabled(false);
  return button;
}

// A key that stands for a button presses it, so that it runs the button's own code,
// and only when the button is shown and enabled; otherwise it beeps, as a disabled
// menu item's shortcut does.
inline void PressForKey(QAbstractButton* button, TDialogs& dialogs) {
  if (button->isEnabled() && button->isVisible())
    button->click();
  else
    dialogs.Beep();
}
