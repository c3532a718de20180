#pragma once
// What the engine's answers show on the board: rooms framed in an overlay over the
// drawing surface, a solution looked at in place of the board, and the flash of the
// ring that a refused solving click would have closed. The next change of the board
// takes it away, and makes an answer about the board as it was stale.

#include <QList>
#include <QObject>
#include <QRect>
#include <cstdint>
#include <memory>
#include <vector>

#include "board/Board.h"
#include "board/ProblemTopology.h"
#include "display/BoardOverlay.h"

class QTimer;
class TBoardView;

class TAnswerOverlay : public QObject {
  Q_OBJECT

 public:
  static constexpr int RingFlashMilliseconds = 800;

  TAnswerOverlay(const TBoard& board, TBoardView& view, QObject* parent);

  // The overlay goes over the drawing surface once that exists.
  void SurfaceCreated();
  // The board changed: what the overlay showed no longer holds.
  void BoardChanged();
  // Counts the changes of the board, so that an answer about an earlier board is
  // recognised when it arrives.
  uint64_t BoardVersion() const { return Version; }
  void FlashRefusedRing(const std::vector<TCellPos>& ring);

  // Frames the puzzle's rooms, and the rooms they rest on as reasons.
  void MarkRooms(TBoardOverlay::TMarkKind kind, const TProblemTopology& puzzle, const std::vector<int32_t>& rooms,
                 const std::vector<int32_t>& reasons = {});
  // Where each of the rooms lies on the screen, for an answer's box to keep clear of.
  QList<QRect> ScreenAreas(const TProblemTopology& puzzle, const std::vector<int32_t>& rooms) const;
  void ShowPainting(std::shared_ptr<const TBoard> painted);
  // Where the board lies on the screen.
  QRect BoardScreenArea() const;

 private:
  const TBoard& Board;
  TBoardView& View;
  TBoardOverlay* Overlay = nullptr;
  QTimer* RingTimer = nullptr;
  uint64_t Version = 0;
};
