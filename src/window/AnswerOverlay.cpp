/*
 * Holds the board overlay that shows engine answers, made only once the view's drawing surface
 * exists, so each call before SurfaceCreated does nothing or gives an empty area. BoardChanged
 * bumps the version and clears the overlay, and a single-shot timer ends a refused ring's flash.
 */
#include "window/AnswerOverlay.h"

#include <QTimer>

#include "display/BoardView.h"
#include "engine/BoardAdapter.h"
#include "window/Components.h"

TAnswerOverlay::TAnswerOverlay(const TBoard& board, TBoardView& view, QObject* parent)
    : QObject(parent), Board(board), View(view) {
  RingTimer = Named(new QTimer(this), "TimerRingFlash");
  RingTimer->setSingleShot(true);
  RingTimer->setInterval(RingFlashMilliseconds);
  connect(RingTimer, &QTimer::timeout, this, [this] {
    // The timer clears only a ring mark, so marks or a painting shown after the flash began stay.
    if (Overlay && Overlay->Kind() == TBoardOverlay::MarkRing) Overlay->Clear();
  });
}

void TAnswerOverlay::SurfaceCreated() { Overlay = new TBoardOverlay(*View.DrawingSurface(), Board); }

void TAnswerOverlay::BoardChanged() {
  ++Version;
  if (Overlay) Overlay->Clear();
}

void TAnswerOverlay::FlashRefusedRing(const std::vector<TCellPos>& ring) {
  // An empty ring shows nothing and starts no timer; a second flash restarts the timer, so the
  // ring lasts the full interval from the latest one.
  if (!Overlay || ring.empty()) return;
  Overlay->ShowCells(TBoardOverlay::MarkRing, ring);
  RingTimer->start();
}

void TAnswerOverlay::MarkRooms(TBoardOverlay::TMarkKind kind, const TProblemTopology& puzzle,
                               const std::vector<int32_t>& rooms, const std::vector<int32_t>& reasons) {
  if (Overlay) Overlay->ShowCells(kind, CellsOfRooms(puzzle, rooms), CellsOfRooms(puzzle, reasons));
}

QList<QRect> TAnswerOverlay::ScreenAreas(const TProblemTopology& puzzle, const std::vector<int32_t>& rooms) const {
  QList<QRect> areas;
  if (!Overlay) return areas;
  for (const int32_t room : rooms) {
    // Room numbers outside 1 to RoomCount are skipped, as are rooms with no area on screen, so the
    // list can be shorter than rooms.
    if (room < 1 || room > puzzle.RoomCount()) continue;
    const QRect area = Overlay->ScreenArea(CellsOfRooms(puzzle, {room}));
    if (!area.isEmpty()) areas.push_back(area);
  }
  return areas;
}

void TAnswerOverlay::ShowPainting(std::shared_ptr<const TBoard> painted) {
  if (Overlay) Overlay->ShowPainting(std::move(painted));
}

QRect TAnswerOverlay::BoardScreenArea() const { return Overlay ? Overlay->BoardScreenArea() : QRect(); }
