#pragma once
// A pixel of a drawn image as the $00BBGGRR colour the drawing code works in.

#include <QImage>
#include <QPoint>

#include "display/Colors.h"

inline TColor PixelColour(const QImage& image, QPoint p) {
  const QRgb rgb = image.pixel(p);
  return static_cast<TColor>(qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16);
}
