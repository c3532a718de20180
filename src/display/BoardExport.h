#pragma once
// Pictures of a board for print and the web: the board as the renderer draws it on
// screen, at a chosen cell size, on a white background. The board is drawn as it
// stands: its mode should be idle, and its rooms' colours are the colours shown.

#include <QImage>
#include <QString>

#include "board/Board.h"

// The margin around the board is half a cell; cellSize is rounded down to even
// (a cell is two world units of whole pixels) and is at least 4.
QImage DrawBoardPicture(const TBoard& board, int cellSize);

// False when the file cannot be written.
bool WriteBoardPng(const TBoard& board, int cellSize, const QString& file);
// The same picture in vectors: cells, grid, walls and symbols painted through
// QPainter onto an SVG generator.
bool WriteBoardSvg(const TBoard& board, int cellSize, const QString& file);
