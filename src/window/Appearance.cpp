/*
 * Sets a widget's font, text colours and background from TColor values.
 */
#include "window/Appearance.h"

#include <QFont>
#include <QPalette>
#include <QWidget>

// TColor keeps red in the low byte, green next and blue above, so 0x0000FF gives pure red.
QColor ToQColor(TColor colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

void SetFontOf(QWidget* control, int pixelHeight, bool bold, const QString& face, TColor colour) {
  QFont font(face);
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  control->setFont(font);
  QPalette palette = control->palette();
  // The disabled group keeps the style's greyed text, so a disabled command looks disabled.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      palette.setColor(group, role, ToQColor(colour));
  }
  control->setPalette(palette);
}

void SetBackground(QWidget* control, TColor colour) {
  QPalette palette = control->palette();
  palette.setColor(QPalette::Window, ToQColor(colour));
  control->setPalette(palette);
  // Without automatic filling, the Window colour set on the palette would not be painted behind
  // the widget.
  control->setAutoFillBackground(true);
}
