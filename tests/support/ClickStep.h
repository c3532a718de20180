#pragma once
// One click of a played sequence: the cell and the button (0 left, 1 right).

struct TClickStep {
  int Row;
  int Col;
  int Button;
};
