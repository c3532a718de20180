/*
 * Implements the surface's drawing, mapping and repainting. Each drawing call maps world points
 * through the matrix, the unit and the origin to device pixels of the image, then hands them to
 * the canvas. The canvas reports each changed rectangle back through AddChange, which gathers them
 * into one region. A queued ShowChanges shows that region after the current command, or
 * RepaintChanges shows it at once; paintEvent then copies the image's device pixels under each
 * exposed area. ScreenToWorld runs the same mapping backwards for pointer positions. A new screen
 * ratio rebuilds the image blank and emits PixelRatioChanged so the picture is drawn again.
 */
#include "display/DrawingSurface.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "base/RangeError.h"
#include "base/Rounding.h"

namespace {

// Overflow is reported as a TRangeError whose message names the quantity that failed.
[[noreturn]] void ThrowOverflow(const char* what) {
  throw TRangeError(std::string("整数の桁あふれです (") + what + ")");
}

// Division by zero is reported the same way, naming the divisor.
[[noreturn]] void ThrowDivisionByZero(const char* what) {
  throw TRangeError(std::string("0 で割ることはできません (") + what + ")");
}

// Narrows a position worked out in 64 bits, throwing instead of wrapping when it leaves the int32
// range.
int32_t CheckedInt32(int64_t value, const char* what) {
  if (value < INT32_MIN || value > INT32_MAX) ThrowOverflow(what);
  return static_cast<int32_t>(value);
}

// RGB32 keeps one QRgb per pixel, which resizeEvent relies on when it copies rows byte for byte.
QImage MakeWhiteImage(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(RgbOf(clWhite));
  return image;
}

// Beyond this many changed rectangles, one that holds them all is repainted.
constexpr int MaxPendingRects = 32;

// A colour that differs from the given one only in the lowest two bits of red.
constexpr TColor OffByThree(TColor color) { return color ^ 3u; }

}  // namespace

// The member order matters: Image is declared before TheCanvas, so the canvas is built from an
// existing image.
TDrawingSurface::TDrawingSurface(QWidget* owner, const QRect& area) : QWidget(owner), TheCanvas(Image) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // The geometry is set before SetOrigin reads width() and height(), so an 800 x 600 area puts the
  // origin at (400, 300).
  if (owner != nullptr) setGeometry(area.isNull() ? owner->contentsRect() : area);
  // The handler is installed before SetPixelRatio, so the first white image is queued for showing
  // like any other change.
  TheCanvas.SetChangeHandler([this](const QRect& area) { AddChange(area); });
  SetOrigin(width() / 2, height() / 2);
  SetUnit(60);
  SetFontSize(12);
  SetPixelRatio(devicePixelRatioF());
  ResetMatrix();
}

// Builds a white image of ceil(width * ratio) by ceil(height * ratio), at least one widget pixel
// each way, and marks all of it changed; 301 x 200 at 1.5 gives 452 x 300.
void TDrawingSurface::SetPixelRatio(qreal ratio) {
  Ratio = ratio;
  Image = MakeWhiteImage(DeviceSize(QSize(std::max(width(), 1), std::max(height(), 1))));
  TheCanvas.SetPixelRatio(ratio);
  AddChange(Image.rect());
}

void TDrawingSurface::FollowPixelRatio(qreal ratio) {
  // An unchanged ratio returns early, so repeated screen events neither clear the picture nor ask
  // for a redraw.
  if (ratio == Ratio) return;
  SetPixelRatio(ratio);
  emit PixelRatioChanged();
}

QSize TDrawingSurface::DeviceSize(QSize size) const {
  // Rounding up makes the image cover a widget pixel that is only partly backed by device pixels.
  return QSize(static_cast<int>(std::ceil(size.width() * Ratio)), static_cast<int>(std::ceil(size.height() * Ratio)));
}

// Widths of lines and offsets of text: whole device pixels, the same for every line
// of one width, so that no line comes out thicker than its like.
int TDrawingSurface::DeviceLength(int pixels) const {
  // Width 2 at ratio 1.5 gives 3 device pixels, and every line of width 2 gets the same 3.
  return Ratio == 1 ? pixels : RoundToInt32(pixels * Ratio, "device length");
}

// The widget's pixels that show the given device pixels.
QRect TDrawingSurface::DeviceRect(const QRect& area) const {
  // The rectangle is widened to whole widget pixels: device columns 3..5 at ratio 2 give left
  // floor(3 / 2) = 1 and right ceil(6 / 2) - 1 = 2.
  if (Ratio == 1) return area;
  const int left = static_cast<int>(std::floor(area.left() / Ratio));
  const int top = static_cast<int>(std::floor(area.top() / Ratio));
  const int right = static_cast<int>(std::ceil((area.right() + 1) / Ratio));
  const int bottom = static_cast<int>(std::ceil((area.bottom() + 1) / Ratio));
  return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void TDrawingSurface::SetPenColor(TColor color) { TheCanvas.SetPenColor(color); }
// Pen widths are given in widget pixels and drawn in device pixels.
void TDrawingSurface::SetPenWidth(int width) { TheCanvas.SetPenWidth(DeviceLength(width)); }
void TDrawingSurface::SetBrushColor(TColor color) { TheCanvas.SetBrushColor(color); }
void TDrawingSurface::SetFontSize(int points) { TheCanvas.SetFontSize(points); }
void TDrawingSurface::SetFontColor(TColor color) { TheCanvas.SetFontColor(color); }

// Fills the canvas's clip rectangle in the given colour, then puts the brush back so that later
// fills keep their colour.
void TDrawingSurface::Clear(TColor color) {
  const TColor brush = TheCanvas.BrushColor();
  TheCanvas.SetBrushColor(color);
  TheCanvas.FillClipRect();
  TheCanvas.SetBrushColor(brush);
}

void TDrawingSurface::SetOrigin(int32_t x, int32_t y) {
  OriginX = x;
  OriginY = y;
}

void TDrawingSurface::MoveOrigin(int32_t dx, int32_t dy) {
  int32_t x = 0;
  int32_t y = 0;
  // A checked add throws instead of letting the origin wrap around.
  if (__builtin_add_overflow(OriginX, dx, &x)) ThrowOverflow("OriginX");
  if (__builtin_add_overflow(OriginY, dy, &y)) ThrowOverflow("OriginY");
  SetOrigin(x, y);
}

// A zero unit is accepted here, but it makes ScreenToWorld throw.
void TDrawingSurface::SetUnit(int32_t unit) { Unit = unit; }

void TDrawingSurface::ResetMatrix() {
  // Leaves the identity with no translation.
  for (auto& row : Matrix) std::fill(std::begin(row), std::end(row), 0.0);
  Matrix[0][0] = 1;
  Matrix[1][1] = 1;
}

// Scales whole rows, the translation column included; ScaleAxes(1, -1) flips y and negates the y
// translation.
void TDrawingSurface::ScaleAxes(double sx, double sy) {
  for (double& m : Matrix[0]) m *= sx;
  for (double& m : Matrix[1]) m *= sy;
}

QPoint TDrawingSurface::WorldToScreen(double x, double y) const {
  const double sx = Matrix[0][0] * x + Matrix[0][1] * y + Matrix[0][2];
  const double sy = Matrix[1][0] * x + Matrix[1][1] * y + Matrix[1][2];
  // Screen y runs against world y; with origin (400, 300), unit 60 and the identity matrix, world
  // (1, 2) lands at (460, 180).
  return QPoint(RoundToInt32(OriginX + Unit * sx, "screen x"), RoundToInt32(OriginY - Unit * sy, "screen y"));
}

QPoint TDrawingSurface::WorldToDevice(double x, double y) const {
  // Scaling by the ratio before rounding keeps device points exact; ratio 1.5 puts world (1, 2) at
  // (690, 270), not at a rounded screen point scaled up.
  if (Ratio == 1) return WorldToScreen(x, y);
  const double sx = Matrix[0][0] * x + Matrix[0][1] * y + Matrix[0][2];
  const double sy = Matrix[1][0] * x + Matrix[1][1] * y + Matrix[1][2];
  return QPoint(RoundToInt32(Ratio * (OriginX + Unit * sx), "device x"),
                RoundToInt32(Ratio * (OriginY - Unit * sy), "device y"));
}

QPointF TDrawingSurface::ScreenToWorld(int32_t x, int32_t y) const {
  int32_t dx = 0;
  int32_t dy = 0;
  // Undoes the origin, then the unit, then the translation, and finally solves the 2 x 2 part by
  // its determinant; (460, 180) gives dx 60 and dy 120, then u 1 and v 2, and so (1, 2).
  if (__builtin_sub_overflow(x, OriginX, &dx)) ThrowOverflow("X - OriginX");
  if (__builtin_sub_overflow(OriginY, y, &dy)) ThrowOverflow("OriginY - Y");
  if (Unit == 0) ThrowDivisionByZero("Unit");
  const double determinant = Matrix[0][0] * Matrix[1][1] - Matrix[0][1] * Matrix[1][0];
  if (determinant == 0) ThrowDivisionByZero("Matrix");
  const double u = static_cast<double>(dx) / Unit - Matrix[0][2];
  const double v = static_cast<double>(dy) / Unit - Matrix[1][2];
  return QPointF((Matrix[1][1] * u - Matrix[0][1] * v) / determinant,
                 (Matrix[0][0] * v - Matrix[1][0] * u) / determinant);
}

void TDrawingSurface::MoveTo(double x, double y) {
  // Points go to the canvas in device pixels.
  const QPoint p = WorldToDevice(x, y);
  TheCanvas.MoveTo(p.x(), p.y());
}

void TDrawingSurface::LineTo(double x, double y) {
  const QPoint p = WorldToDevice(x, y);
  TheCanvas.LineTo(p.x(), p.y());
}

void TDrawingSurface::Line(double x1, double y1, double x2, double y2) {
  MoveTo(x1, y1);
  LineTo(x2, y2);
}

// Five points close the outline back at its starting corner.
void TDrawingSurface::Rectangle(double x1, double x2, double y1, double y2) {
  MoveTo(x1, y1);
  LineTo(x1, y2);
  LineTo(x2, y2);
  LineTo(x2, y1);
  LineTo(x1, y1);
}

void TDrawingSurface::FloodFill(uint8_t style, double x, double y) {
  // Only styles 0 and 1 exist; any larger value throws.
  if (style > 1) ThrowRangeError("flood fill style", style);
  const QPoint seed = WorldToDevice(x, y);
  if (style == 1) {
    TheCanvas.FloodFillBorder(seed.x(), seed.y(), TheCanvas.PenColor());
  } else {
    TheCanvas.FloodFillSurface(seed.x(), seed.y());
  }
}

// Zero offsets centre the text on the point: a 40 x 16 text at (100, 50) starts at (80, 42). A
// positive hOffset puts the left edge that far right of the point, a negative one the right edge
// that far left. A positive vOffset puts the bottom edge that far above the point, a negative one
// the top edge that far below. The sums are done in 64 bits, so only the final position is checked
// for int32.
void TDrawingSurface::TextAt(int8_t hOffset, int8_t vOffset, double x, double y, const QString& text) {
  const QPoint point = WorldToDevice(x, y);
  const QSize extent = TheCanvas.TextExtent(text);
  const int64_t px = point.x();
  const int64_t py = point.y();
  const int64_t w = extent.width();
  const int64_t h = extent.height();
  const int64_t dx = DeviceLength(hOffset);
  const int64_t dy = DeviceLength(vOffset);
  const int64_t left = hOffset == 0 ? px - w / 2 : hOffset > 0 ? px + dx : px - w + dx;
  const int64_t top = vOffset == 0 ? py - h / 2 : vOffset > 0 ? py - h - dy : py - dy;
  TheCanvas.TextOut(CheckedInt32(left, "text x"), CheckedInt32(top, "text y"), text);
}

// Draws the outline in the off-by-three colour and fills from the box's centre up to it, then
// draws the outline again in its true colour and restores the pen.
void TDrawingSurface::FillBox(bool outlineInBrush, double x1, double x2, double y1, double y2) {
  const TColor pen = TheCanvas.PenColor();
  const TColor outline = outlineInBrush ? TheCanvas.BrushColor() : pen;
  // The fill stops only at the off-by-three outline, so it paints over everything
  // inside the box, lines of the final outline colour included.
  TheCanvas.SetPenColor(OffByThree(outline));
  Rectangle(x1, x2, y1, y2);
  FloodFill(1, (x1 + x2) / 2, (y1 + y2) / 2);
  TheCanvas.SetPenColor(outline);
  Rectangle(x1, x2, y1, y2);
  TheCanvas.SetPenColor(pen);
}

// Changes are gathered while a command draws and handed to the toolkit once, when
// the command has ended: a click changes a room's cells, a redraw the whole surface.
void TDrawingSurface::AddChange(const QRect& area) {
  // Only the first change since the last show queues a ShowChanges; it runs when control returns
  // to the event loop, so later changes of the same command only add to the region.
  if (PendingArea.isEmpty()) QMetaObject::invokeMethod(this, &TDrawingSurface::ShowChanges, Qt::QueuedConnection);
  // The canvas reports device pixels, and update takes widget pixels.
  const QRect shown = DeviceRect(area);
  // Past 32 rectangles the region becomes one bounding rectangle, and it stays one rectangle until
  // it is shown.
  if (++PendingRects <= MaxPendingRects) {
    PendingArea += shown;
  } else {
    PendingArea = PendingArea.boundingRect().united(shown);
  }
}

void TDrawingSurface::ShowChanges() {
  // The region and the count are cleared, so the next change queues a new show.
  if (!PendingArea.isEmpty()) update(PendingArea);
  PendingArea = QRegion();
  PendingRects = 0;
}

void TDrawingSurface::RepaintChanges() {
  // The state is cleared before the repaint, so a ShowChanges already queued finds an empty region
  // and does nothing.
  const QRegion area = PendingArea;
  PendingArea = QRegion();
  PendingRects = 0;
  if (!area.isEmpty()) repaint(area);
}

// Qt tells a widget of its screen's new ratio from 6.6 on; before that, a widget
// hears only that its window changed screens, which is also when its ratio changes.
bool TDrawingSurface::event(QEvent* event) {
  // The base class handles the event first; the ratio is then read as it stands after the event.
  const bool handled = QWidget::event(event);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
  if (event->type() == QEvent::DevicePixelRatioChange) FollowPixelRatio(devicePixelRatioF());
#else
  if (event->type() == QEvent::ScreenChangeInternal) FollowPixelRatio(devicePixelRatioF());
#endif
  return handled;
}

void TDrawingSurface::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // The widget is marked opaque, so each exposed rectangle must be filled entirely from the image.
  for (const QRect& area : event->region()) {
    if (Ratio == 1) {
      painter.drawImage(area, Image, area);
    } else {
      // The device pixels behind the area, one to one on the screen.
      painter.drawImage(QRectF(area), Image,
                        QRectF(area.x() * Ratio, area.y() * Ratio, area.width() * Ratio, area.height() * Ratio));
    }
  }
}

// The image follows the widget when it grows and keeps its size when the widget
// shrinks, so nothing drawn is lost to a passing resize.
void TDrawingSurface::resizeEvent(QResizeEvent* event) {
  // The image only grows: its old rows are copied into the top left of a larger white image, and a
  // resize that grows nothing returns before any copy.
  const QSize device = DeviceSize(event->size());
  const int width = std::max(device.width(), Image.width());
  const int height = std::max(device.height(), Image.height());
  if (width == Image.width() && height == Image.height()) return;
  QImage grown = MakeWhiteImage(QSize(width, height));
  const qsizetype rowBytes = static_cast<qsizetype>(Image.width()) * sizeof(QRgb);
  for (int y = 0; y < Image.height(); ++y) {
    std::memcpy(grown.scanLine(y), Image.constScanLine(y), rowBytes);
  }
  Image = grown;
}

void TDrawingSurface::mousePressEvent(QMouseEvent* event) {
  // Positions are in widget pixels; receivers turn them into world points with ScreenToWorld.
  const QPoint p = event->position().toPoint();
  emit MouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void TDrawingSurface::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit MouseMove(event->modifiers(), p.x(), p.y());
}

void TDrawingSurface::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit MouseUp(event->button(), event->modifiers(), p.x(), p.y());
}
