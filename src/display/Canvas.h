#pragma once
// A canvas over a QImage: a pen with a position, a brush and a font, lines, fills
// and text on an opaque background. Lines are drawn without antialiasing and with
// square caps: a line covers both of its end pixels, and a thick line covers the
// square around each end, so that thick lines meeting at a point leave no gap.

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QRect>
#include <functional>
#include <utility>
#include <vector>

#include "display/Colors.h"
#include "display/TextStamps.h"

// $00BBGGRR to the image's pixel value and back.
constexpr QRgb RgbOf(TColor color) {
  return 0xFF000000u | ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
}
constexpr TColor ColorOf(QRgb rgb) { return ((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu); }

class TCanvas {
 public:
  explicit TCanvas(QImage& image);

  // Runs after each operation that may have changed pixels, with the rectangle
  // (within the image) that holds every pixel it may have changed.
  void SetChangeHandler(std::function<void(const QRect&)> handler) { Changed = std::move(handler); }

  TColor PenColor() const { return PenColorValue; }
  void SetPenColor(TColor color) { PenColorValue = color; }
  int PenWidth() const { return PenWidthValue; }
  // Widths below 1 draw as 1, as they do on the platform this follows.
  void SetPenWidth(int width) { PenWidthValue = width < 1 ? 1 : width; }
  TColor BrushColor() const { return BrushColorValue; }
  void SetBrushColor(TColor color) { BrushColorValue = color; }
  int FontSize() const { return FontSizeValue; }
  void SetFontSize(int points);
  // Device pixels per pixel of the screen the image is shown on: text is written at
  // the image's own resolution, its points scaled by the ratio.
  void SetPixelRatio(qreal ratio);
  TColor FontColor() const { return FontColorValue; }
  void SetFontColor(TColor color) { FontColorValue = color; }

  QPoint PenPos() const { return PenPosition; }
  void MoveTo(int x, int y) { PenPosition = QPoint(x, y); }
  // Draws from the pen position to (x, y) and moves the pen there.
  void LineTo(int x, int y);
  // Fills the clipping rectangle, which is the whole image, with the brush.
  void FillClipRect();
  // Fills with the brush from the seed outwards up to pixels of the border colour.
  void FloodFillBorder(int x, int y, TColor border);
  // Fills with the brush the connected area that has the colour of the seed pixel.
  void FloodFillSurface(int x, int y);

  QSize TextExtent(const QString& text) const;
  // Writes the text in the font colour with its top-left corner at (x, y), on a box
  // of the brush colour as large as the text's extent.
  void TextOut(int x, int y, const QString& text);

 private:
  QRect FillPixels(int left, int top, int right, int bottom, QRgb value);
  QRect DrawLineWithPainter(QPoint from, QPoint to);
  void DrawTextWithPainter(const QRect& box, const QString& text);
  void CopyStamp(const QImage& stamp, QPoint at);
  template <typename Inside>
  void FillConnected(int x, int y, Inside inside);
  void NotifyChanged(const QRect& area) {
    if (Changed && !area.isEmpty()) Changed(area);
  }

  QImage& Image;
  std::function<void(const QRect&)> Changed;
  TColor PenColorValue = clBlack;
  int PenWidthValue = 1;
  TColor BrushColorValue = clWhite;
  int FontSizeValue = 0;
  qreal PixelRatio = 1;
  TColor FontColorValue = clBlack;
  QFont Font;
  QFontMetrics Metrics;                                    // of Font on this image
  mutable std::vector<std::pair<QString, QSize>> Extents;  // of texts in Font
  TTextStamps Stamps;
  QPoint PenPosition;
  std::vector<QPoint> PendingSeeds;  // reused by every flood fill
};
