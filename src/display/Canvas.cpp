#include "display/Canvas.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

#include "display/FontSetup.h"

namespace {

// Pixels a flood fill has painted carry alpha 0 until the fill ends; every other
// pixel of the image carries alpha 255.
constexpr QRgb OpaqueAlpha = 0xFF000000u;

QColor QColorOf(TColor color) { return QColor::fromRgb(RgbOf(color)); }

// Direct access to the rows of an RGB32 image.
struct TPixelRows {
  explicit TPixelRows(QImage& image)
      : Bits(image.bits()), Stride(image.bytesPerLine()), Width(image.width()), Height(image.height()) {}
  QRgb* operator[](int y) const { return reinterpret_cast<QRgb*>(Bits + y * Stride); }

  uchar* Bits;
  qsizetype Stride;
  int Width;
  int Height;
};

// Most areas a fill meets are rectangles: a cell between its lines, the board inside
// its outline. The rectangle spanned by the seed's row and column runs is the whole
// area when all of it is inside and nothing next to it is; it is then painted at once.
template <typename Inside>
std::optional<QRect> FillIfRectangle(const TPixelRows& rows, int x, int y, Inside inside, QRgb brush) {
  int left = x, right = x, top = y, bottom = y;
  const QRgb* seedRow = rows[y];
  while (left > 0 && inside(seedRow[left - 1])) --left;
  while (right < rows.Width - 1 && inside(seedRow[right + 1])) ++right;
  while (top > 0 && inside(rows[top - 1][x])) --top;
  while (bottom < rows.Height - 1 && inside(rows[bottom + 1][x])) ++bottom;
  const auto anyInside = [&inside](const QRgb* from, const QRgb* to) { return std::any_of(from, to, inside); };
  for (int r = top; r <= bottom; ++r) {
    const QRgb* line = rows[r];
    if (!std::all_of(line + left, line + right + 1, inside)) return std::nullopt;
    if (left > 0 && inside(line[left - 1])) return std::nullopt;
    if (right < rows.Width - 1 && inside(line[right + 1])) return std::nullopt;
  }
  if (top > 0 && anyInside(rows[top - 1] + left, rows[top - 1] + right + 1)) return std::nullopt;
  if (bottom < rows.Height - 1 && anyInside(rows[bottom + 1] + left, rows[bottom + 1] + right + 1)) {
    return std::nullopt;
  }
  for (int r = top; r <= bottom; ++r) std::fill(rows[r] + left, rows[r] + right + 1, brush);
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Scanline fill: each seed taken from the stack grows into the longest run of inside
// pixels on its row; the runs of inside pixels above and below that run become new
// seeds. Painted pixels are marked by alpha 0 so that the fill never revisits them,
// whatever the brush colour, and get their alpha back when the fill is done.
template <typename Inside>
QRect FillBySpans(const TPixelRows& rows, int x, int y, Inside inside, QRgb brush, std::vector<QPoint>& seeds) {
  const QRgb painted = brush & ~OpaqueAlpha;
  const auto markedInside = [&inside](QRgb p) { return (p & OpaqueAlpha) != 0 && inside(p); };
  const auto pushRuns = [&](int r, int left, int right) {
    const QRgb* line = rows[r];
    bool inRun = false;
    for (int k = left; k <= right; ++k) {
      const bool in = markedInside(line[k]);
      if (in && !inRun) seeds.push_back(QPoint(k, r));
      inRun = in;
    }
  };

  int top = y, bottom = y, leftmost = x, rightmost = x;
  seeds.clear();
  seeds.push_back(QPoint(x, y));
  while (!seeds.empty()) {
    const QPoint seed = seeds.back();
    seeds.pop_back();
    QRgb* line = rows[seed.y()];
    if (!markedInside(line[seed.x()])) continue;
    int left = seed.x();
    int right = seed.x();
    while (left > 0 && markedInside(line[left - 1])) --left;
    while (right < rows.Width - 1 && markedInside(line[right + 1])) ++right;
    std::fill(line + left, line + right + 1, painted);
    top = std::min(top, seed.y());
    bottom = std::max(bottom, seed.y());
    leftmost = std::min(leftmost, left);
    rightmost = std::max(rightmost, right);
    if (seed.y() > 0) pushRuns(seed.y() - 1, left, right);
    if (seed.y() < rows.Height - 1) pushRuns(seed.y() + 1, left, right);
  }
  for (int r = top; r <= bottom; ++r) {
    QRgb* line = rows[r];
    for (int k = leftmost; k <= rightmost; ++k) line[k] |= OpaqueAlpha;
  }
  return QRect(QPoint(leftmost, top), QPoint(rightmost, bottom));
}

}  // namespace

TCanvas::TCanvas(QImage& image) : Image(image), Font(QString::fromLatin1(SymbolFontFamily)), Metrics(Font, &image) {
  RegisterFontSubstitutes();
  SetFontSize(8);
  PendingSeeds.reserve(4096);
}

void TCanvas::SetFontSize(int points) {
  FontSizeValue = points;
  if (PixelRatio == 1) {
    Font.setPointSize(std::max(1, points));
  } else {
    Font.setPointSizeF(std::max(1, points) * PixelRatio);
  }
  Metrics = QFontMetrics(Font, &Image);
  Extents.clear();
}

void TCanvas::SetPixelRatio(qreal ratio) {
  PixelRatio = ratio;
  SetFontSize(FontSizeValue);
}

QRect TCanvas::FillPixels(int left, int top, int right, int bottom, QRgb value) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, Image.width() - 1);
  bottom = std::min(bottom, Image.height() - 1);
  if (left > right || top > bottom) return QRect();
  uchar* bits = Image.bits();
  const qsizetype stride = Image.bytesPerLine();
  for (int y = top; y <= bottom; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(bits + y * stride);
    std::fill(line + left, line + right + 1, value);
  }
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

void TCanvas::LineTo(int x, int y) {
  const QPoint from = PenPosition;
  const QPoint to(x, y);
  PenPosition = to;
  if (from == to) return;
  // A horizontal or vertical line of width 1, 3 or 5 is a rectangle: the width
  // centred on the line, reaching half the width past each end. These are the
  // painter's own pixels for a square-capped line (wider ones it places unevenly),
  // without its per-call cost. On a high-density image every width is such a
  // rectangle; an even width has its extra pixel on the right or below, where the
  // device pixels of the screen pixel at the line's position lie.
  const bool evenlyPlaced = PixelRatio != 1 || ((PenWidthValue & 1) && PenWidthValue <= 5);
  if (evenlyPlaced && (from.x() == to.x() || from.y() == to.y())) {
    const int64_t before = (PenWidthValue - 1) / 2;
    const int64_t after = PenWidthValue - 1 - before;
    const auto clampToInt = [](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    NotifyChanged(FillPixels(clampToInt(std::min(from.x(), to.x()) - before),
                             clampToInt(std::min(from.y(), to.y()) - before),
                             clampToInt(std::max(from.x(), to.x()) + after),
                             clampToInt(std::max(from.y(), to.y()) + after), RgbOf(PenColorValue)));
  } else {
    NotifyChanged(DrawLineWithPainter(from, to));
  }
}

QRect TCanvas::DrawLineWithPainter(QPoint from, QPoint to) {
  QPainter painter(&Image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(QColorOf(PenColorValue), PenWidthValue, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawLine(from, to);
  // A square cap reaches half the width past each end, in any direction.
  const int reach = PenWidthValue + 1;
  return QRect(from, to).normalized().adjusted(-reach, -reach, reach, reach).intersected(Image.rect());
}

void TCanvas::FillClipRect() {
  NotifyChanged(FillPixels(0, 0, Image.width() - 1, Image.height() - 1, RgbOf(BrushColorValue)));
}

template <typename Inside>
void TCanvas::FillConnected(int x, int y, Inside inside) {
  TPixelRows rows(Image);
  if (x < 0 || y < 0 || x >= rows.Width || y >= rows.Height || !inside(rows[y][x])) return;
  const QRgb brush = RgbOf(BrushColorValue);
  const std::optional<QRect> rectangle = FillIfRectangle(rows, x, y, inside, brush);
  NotifyChanged(rectangle ? *rectangle : FillBySpans(rows, x, y, inside, brush, PendingSeeds));
}

void TCanvas::FloodFillBorder(int x, int y, TColor border) {
  const QRgb borderRgb = RgbOf(border);
  FillConnected(x, y, [borderRgb](QRgb p) { return p != borderRgb; });
}

void TCanvas::FloodFillSurface(int x, int y) {
  if (x < 0 || y < 0 || x >= Image.width() || y >= Image.height()) return;
  const QRgb surface = Image.pixel(x, y);
  FillConnected(x, y, [surface](QRgb p) { return p == surface; });
}

QSize TCanvas::TextExtent(const QString& text) const {
  for (const auto& [known, extent] : Extents) {
    if (known == text) return extent;
  }
  const QSize extent(Metrics.horizontalAdvance(text), Metrics.height());
  Extents.emplace_back(text, extent);
  return extent;
}

void TCanvas::TextOut(int x, int y, const QString& text) {
  const QRect box(QPoint(x, y), TextExtent(text));
  if (!box.intersects(Image.rect())) return;  // nothing of it would show
  const std::optional<QImage>& stamp =
      Stamps.Find(text, Font, box.size(), Metrics.ascent(), RgbOf(BrushColorValue), RgbOf(FontColorValue));
  if (stamp) {
    CopyStamp(*stamp, box.topLeft());
  } else {
    DrawTextWithPainter(box, text);
  }
  NotifyChanged(box.intersected(Image.rect()));
}

void TCanvas::DrawTextWithPainter(const QRect& box, const QString& text) {
  QPainter painter(&Image);
  painter.fillRect(box, QColorOf(BrushColorValue));
  painter.setFont(Font);
  painter.setPen(QColorOf(FontColorValue));
  painter.drawText(box.left(), box.top() + Metrics.ascent(), text);
}

void TCanvas::CopyStamp(const QImage& stamp, QPoint at) {
  const QRect area = QRect(at, stamp.size()).intersected(Image.rect());
  const qsizetype rowBytes = static_cast<qsizetype>(area.width()) * sizeof(QRgb);
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const QRgb* from = reinterpret_cast<const QRgb*>(stamp.constScanLine(y - at.y())) + (area.left() - at.x());
    std::memcpy(reinterpret_cast<QRgb*>(Image.scanLine(y)) + area.left(), from, rowBytes);
  }
}
