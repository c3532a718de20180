#pragma once
// Text on its opaque box, drawn once for each text, font size and pair of colours
// and copied from then on: a board shows a handful of different symbols and dots
// thousands of times, and drawing text through a painter costs far more than
// copying its pixels.

#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

class TTextStamps {
 public:
  // The picture of the text written in font and pen on a box of brush as large as
  // extent, baseline at ascent below the box's top, at the device pixel ratio of the
  // image it is copied onto. Empty when the writing reaches out of its box: such text
  // depends on what lies around it and is written in place.
  const std::optional<QImage>& Find(const QString& text, const QFont& font, QSize extent, int ascent, QRgb brush,
                                    QRgb pen);

 private:
  struct TStamp {
    QString Text;
    QFont Font;
    QSize Extent;
    int Ascent = 0;
    QRgb Brush = 0;
    QRgb Pen = 0;
    std::optional<QImage> Picture;
  };
  static std::optional<QImage> Draw(const TStamp& stamp);

  std::vector<TStamp> Stamps;
};
