#pragma once
// How the window's components are made: each is found by its objectName (its name in
// the window's code, or the component name it keeps), and buttons share one look.

#include <QPushButton>
#include <QRect>
#include <QString>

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
