#include "display/Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cstdint>

#include "display/FontSetup.h"

namespace {

// Pixels a flood fill has painted carry alpha 0 until the fill ends; every other
// pixel of the image carries alpha 255.
constexpr QRgb OpaqueAlpha = 0xFF000000u;

QColor QColorOf(TColor color) { return QColor::fromRgb(RgbOf(color)); }

}  // namespace

TCanvas::TCanvas(QImage& image) : Image(image), Font(QString::fromLatin1(SymbolFontFamily)) {
  RegisterFontSubstitutes();
  SetFontSize(8);
  PendingSeeds.reserve(4096);
}

void TCanvas::SetFontSize(int points) {
  FontSizeValue = points;
  Font.setPointSize(std::max(1, points));
}

void TCanvas::FillPixels(int left, int top, int right, int bottom, QRgb value) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, Image.width() - 1);
  bottom = std::min(bottom, Image.height() - 1);
  if (left > right || top > bottom) return;
  uchar* bits = Image.bits();
  const qsizetype stride = Image.bytesPerLine();
  for (int y = top; y <= bottom; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(bits + y * stride);
    std::fill(line + left, line + right + 1, value);
  }
}

void TCanvas::LineTo(int x, int y) {
  const QPoint from = PenPosition;
  const QPoint to(x, y);
  PenPosition = to;
  if (from == to) return;
  // A horizontal or vertical line of width 1, 3 or 5 is a rectangle: the width
  // centred on the line, reaching half the width past each end. These are the
  // painter's own pixels for a square-capped line (wider ones it places unevenly),
  // without its per-call cost.
  if ((PenWidthValue & 1) && PenWidthValue <= 5 && (from.x() == to.x() || from.y() == to.y())) {
    const int64_t half = PenWidthValue / 2;
    const auto clampToInt = [](int64_t v) {
      return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
    };
    FillPixels(clampToInt(std::min(from.x(), to.x()) - half),
               clampToInt(std::min(from.y(), to.y()) - half),
               clampToInt(std::max(from.x(), to.x()) + half),
               clampToInt(std::max(from.y(), to.y()) + half), RgbOf(PenColorValue));
  } else {
    DrawLineWithPainter(from, to);
  }
  NotifyChanged();
}

void TCanvas::DrawLineWithPainter(QPoint from, QPoint to) {
  QPainter painter(&Image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(QColorOf(PenColorValue), PenWidthValue, Qt::SolidLine, Qt::SquareCap,
                      Qt::MiterJoin));
  painter.drawLine(from, to);
}

void TCanvas::FillClipRect() {
  FillPixels(0, 0, Image.width() - 1, Image.height() - 1, RgbOf(BrushColorValue));
  NotifyChanged();
}

// Scanline fill: each seed taken from the stack grows into the longest run of inside
// pixels on its row; the runs of inside pixels above and below that run become new
// seeds. Painted pixels are marked by alpha 0 so that the fill never revisits them,
// whatever the brush colour, and get their alpha back when the fill is done.
template <typename Inside>
void TCanvas::FillConnected(int x, int y, Inside inside) {
  const int width = Image.width();
  const int height = Image.height();
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  uchar* bits = Image.bits();
  const qsizetype stride = Image.bytesPerLine();
  const auto row = [bits, stride](int r) { return reinterpret_cast<QRgb*>(bits + r * stride); };
  if (!inside(row(y)[x])) return;

  const QRgb painted = RgbOf(BrushColorValue) & ~OpaqueAlpha;
  const auto pushRuns = [&](int r, int left, int right) {
    const QRgb* line = row(r);
    bool inRun = false;
    for (int k = left; k <= right; ++k) {
      const bool in = inside(line[k]);
      if (in && !inRun) PendingSeeds.push_back(QPoint(k, r));
      inRun = in;
    }
  };

  int top = y, bottom = y, leftmost = x, rightmost = x;
  PendingSeeds.clear();
  PendingSeeds.push_back(QPoint(x, y));
  while (!PendingSeeds.empty()) {
    const QPoint seed = PendingSeeds.back();
    PendingSeeds.pop_back();
    QRgb* line = row(seed.y());
    if (!inside(line[seed.x()])) continue;
    int left = seed.x();
    int right = seed.x();
    while (left > 0 && inside(line[left - 1])) --left;
    while (right < width - 1 && inside(line[right + 1])) ++right;
    std::fill(line + left, line + right + 1, painted);
    top = std::min(top, seed.y());
    bottom = std::max(bottom, seed.y());
    leftmost = std::min(leftmost, left);
    rightmost = std::max(rightmost, right);
    if (seed.y() > 0) pushRuns(seed.y() - 1, left, right);
    if (seed.y() < height - 1) pushRuns(seed.y() + 1, left, right);
  }
  for (int r = top; r <= bottom; ++r) {
    QRgb* line = row(r);
    for (int k = leftmost; k <= rightmost; ++k) line[k] |= OpaqueAlpha;
  }
  NotifyChanged();
}

void TCanvas::FloodFillBorder(int x, int y, TColor border) {
  const QRgb borderRgb = RgbOf(border);
  FillConnected(x, y, [borderRgb](QRgb p) { return p != borderRgb && (p & OpaqueAlpha) != 0; });
}

void TCanvas::FloodFillSurface(int x, int y) {
  if (x < 0 || y < 0 || x >= Image.width() || y >= Image.height()) return;
  const QRgb surface = Image.pixel(x, y);
  FillConnected(x, y, [surface](QRgb p) { return p == surface; });
}

QSize TCanvas::TextExtent(const QString& text) const {
  const QFontMetrics metrics(Font, &Image);
  return QSize(metrics.horizontalAdvance(text), metrics.height());
}

void TCanvas::TextOut(int x, int y, const QString& text) {
  const QFontMetrics metrics(Font, &Image);
  QPainter painter(&Image);
  painter.fillRect(x, y, metrics.horizontalAdvance(text), metrics.height(),
                   QColorOf(BrushColorValue));
  painter.setFont(Font);
  painter.setPen(QColorOf(FontColorValue));
  painter.drawText(x, y + metrics.ascent(), text);
  painter.end();
  NotifyChanged();
}
