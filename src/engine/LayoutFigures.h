#pragma once
// What a problem looks like in figures, to hold generated problems against a
// hand-made one: the rooms' sizes, the symbols and how far Ｓ lies from Ｇ.

#include <cstdint>
#include <vector>

#include "board/ProblemTopology.h"

struct TLayoutFigures {
  int Rooms = 0;
  int Cells = 0;
  int LargestRoom = 0;
  int RoomsOfFiveOrMore = 0;
  int SingleCellRooms = 0;
  int Circles = 0;
  int Triangles = 0;
  // Rows apart plus columns apart; -1 without both ends.
  int StartGoalDistance = -1;
  // How many of Ｓ and Ｇ lie on the board's border: 0, 1 or 2.
  int EndsOnBorder = 0;
  // Lines of three △ in neighbouring cells, across or down.
  int TriangleLines = 0;

  double MeanRoom() const { return Rooms > 0 ? static_cast<double>(Cells) / Rooms : 0.0; }
};

TLayoutFigures MeasureLayout(const TProblemTopology& puzzle);

// The distance a hand-made board keeps between its ends: the shorter side less one.
int FarEnoughApart(int rows, int cols);
