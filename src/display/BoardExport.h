#pragma once
// Pictures of a board for print and the web, painted by the board's one painter on
// a white page, half a cell of margin around the board. The board is drawn as it
// stands: its mode should be idle, and its rooms' colours are the colours shown.

#include <QSize>
#include <QString>
#include <span>

#include "board/Board.h"

class QPainter;

// cellSize is rounded down to even (a cell is two world units of whole pixels) and
// is at least 4.
QSize BoardPictureSize(const TBoard& board, int cellSize);
// Paints the picture, page included, from the painter's origin, BoardPictureSize
// wide and high.
void PaintBoardPicture(QPainter& painter, const TBoard& board, int cellSize);

// One row per format that 画像 offers. title names the picture inside the file
// where the format has a place for it. Write is false when the file cannot be written.
struct TPictureFormat {
  const char* Name;       // as the file dialog lists it
  const char* Extension;  // without the dot, lower case
  bool (*Write)(const TBoard& board, int cellSize, const QString& title, const QString& file);
};
extern const std::span<const TPictureFormat> PictureFormats;
