#pragma once
// The keyboard's cell cursor: a dashed black and white frame inside one cell, laid
// over the drawing surface as a transparent child, so that the board's picture stays
// as the renderer drew it. It maps its cell through the surface's world-to-pixel
// mapping at every paint and so follows zooming and scrolling. It takes the keyboard
// focus while shown and tells assistive technology which cell it is on: row, column,
// colour and symbol, as the board shows them.

#include <QWidget>

#include "board/Board.h"

class TDrawingSurface;

class TCellCursor : public QWidget {
  Q_OBJECT

 public:
  TCellCursor(TDrawingSurface& surface, const TBoard& board);

  TCellPos Cell() const { return TheCell; }
  // Kept on the board.
  void MoveTo(int row, int col);
  // The board changed: while shown, the description is read again, and a board of
  // another size takes the cell back onto it.
  void BoardChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Gives the cell's description, when it is a new one, to assistive technology: how
  // the cell reads, as "3行5列：道，○".
  void Announce();

  TDrawingSurface& Surface;
  const TBoard& Board;
  TCellPos TheCell{1, 1};
};
