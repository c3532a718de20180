#pragma once
// The drawing surface: a widget showing a QImage, drawn on in world coordinates
// through an integer origin, an integer zoom (pixels per world unit) and a 2 x 3
// matrix, and converting pointer pixels back to world points. The origin, the zoom
// and pointer positions are in the widget's pixels; the image holds the screen's
// device pixels (more of them on a high-density screen), and the drawing lands
// there directly: lines, fills and text at the device's resolution.

#include <QImage>
#include <QPointF>
#include <QRegion>
#include <QWidget>
#include <cstdint>

#include "display/Canvas.h"
#include "display/Colors.h"

class TDrawingSurface : public QWidget {
  Q_OBJECT

 public:
  // Fills the part of the owner's client area that its other children leave free,
  // the whole client area when no part is given; the world origin starts at the
  // surface's centre, and the image is made at the surface's size.
  explicit TDrawingSurface(QWidget* owner, const QRect& area = QRect());

  int32_t OriginX = 0;
  int32_t OriginY = 0;
  int32_t Unit = 0;
  double Matrix[2][3] = {{1, 0, 0}, {0, 1, 0}};  // rows: screen x, screen y; column 3 translates

  TCanvas& Canvas() { return TheCanvas; }
  // In device pixels.
  const QImage& Picture() const { return Image; }
  // Device pixels per pixel of the widget; the screen's ratio unless set.
  qreal PixelRatio() const { return Ratio; }
  // Redraws nothing: the image is cleared to white at its new resolution.
  void SetPixelRatio(qreal ratio);
  // The screen's ratio changed (the window moved to a screen of another density, or
  // the screen's scale changed): a different ratio is taken, and PixelRatioChanged
  // asks for the picture to be drawn again at it.
  void FollowPixelRatio(qreal ratio);

  void SetPenColor(TColor color);
  void SetPenWidth(int width);
  void SetBrushColor(TColor color);
  void SetFontSize(int points);
  void SetFontColor(TColor color);
  void Clear(TColor color = clWhite);

  void SetOrigin(int32_t x, int32_t y);
  void MoveOrigin(int32_t dx, int32_t dy);
  void SetUnit(int32_t unit);
  void ResetMatrix();
  void ScaleAxes(double sx, double sy);

  QPoint WorldToScreen(double x, double y) const;
  // Where a world point lies on the image.
  QPoint WorldToDevice(double x, double y) const;
  QPointF ScreenToWorld(int32_t x, int32_t y) const;

  // Shows at once what was drawn since the last paint, and nothing else.
  void RepaintChanges();

  void MoveTo(double x, double y);
  void LineTo(double x, double y);
  void Line(double x1, double y1, double x2, double y2);
  // Both x values first, then both y values.
  void Rectangle(double x1, double x2, double y1, double y2);
  // Style 1: border fill up to the pen colour; style 0: surface fill of the seed's colour.
  void FloodFill(uint8_t style, double x, double y);
  void TextAt(int8_t hOffset, int8_t vOffset, double x, double y, const QString& text);
  void FillBox(bool outlineInBrush, double x1, double x2, double y1, double y2);

 signals:
  void PixelRatioChanged();
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void MouseMove(Qt::KeyboardModifiers shift, int x, int y);
  void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void AddChange(const QRect& area);
  QSize DeviceSize(QSize size) const;
  int DeviceLength(int pixels) const;
  QRect DeviceRect(const QRect& area) const;
  void ShowChanges();

  qreal Ratio = 1;
  QImage Image;
  TCanvas TheCanvas;
  // What was drawn and is not yet on screen: a few rectangles, or the one that
  // holds them all once they are many.
  QRegion PendingArea;
  int PendingRects = 0;
};
