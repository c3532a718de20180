#include "display/TextStamps.h"

#include <QPainter>

namespace {
// Older stamps are dropped beyond this many, which one zoom never needs.
constexpr std::size_t MaxStamps = 64;
}  // namespace

const std::optional<QImage>& TTextStamps::Find(const QString& text, const QFont& font, QSize extent, int ascent,
                                               QRgb brush, QRgb pen) {
  for (const TStamp& stamp : Stamps) {
    if (stamp.Brush == brush && stamp.Pen == pen && stamp.Ascent == ascent && stamp.Extent == extent &&
        stamp.Text == text && stamp.Font == font) {
      return stamp.Picture;
    }
  }
  if (Stamps.size() >= MaxStamps) Stamps.clear();
  TStamp stamp{text, font, extent, ascent, brush, pen, std::nullopt};
  stamp.Picture = Draw(stamp);
  Stamps.push_back(std::move(stamp));
  return Stamps.back().Picture;
}

// The text is written with a margin around its box twice, on two surroundings of
// different colours; where either surrounding changed, the writing left its box.
std::optional<QImage> TTextStamps::Draw(const TStamp& stamp) {
  const int margin = stamp.Extent.height() + 2;
  const QRect box(QPoint(margin, margin), stamp.Extent);
  QImage canvas;
  for (const QRgb surrounding : {qRgb(0, 0, 0), qRgb(255, 255, 255)}) {
    canvas = QImage(stamp.Extent + QSize(2 * margin, 2 * margin), QImage::Format_RGB32);
    canvas.fill(surrounding);
    QPainter painter(&canvas);
    painter.fillRect(box, QColor::fromRgb(stamp.Brush));
    painter.setFont(stamp.Font);
    painter.setPen(QColor::fromRgb(stamp.Pen));
    painter.drawText(box.left(), box.top() + stamp.Ascent, stamp.Text);
    painter.end();
    for (int y = 0; y < canvas.height(); ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
      for (int x = 0; x < canvas.width(); ++x) {
        if (!box.contains(x, y) && line[x] != surrounding) return std::nullopt;
      }
    }
  }
  return canvas.copy(box);
}
