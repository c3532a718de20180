#include "board/Picking.h"

#include <algorithm>
#include <cmath>

#include "base/Rounding.h"

namespace {

// Pointer positions far off the surface map to world points far off the board; they
// are kept well inside the 32-bit range so that no conversion overflows. Every value
// this clamps lies far outside any board.
constexpr double FarOff = 1 << 30;

int32_t ToIndex(double value) { return static_cast<int32_t>(std::clamp(value, -FarOff, FarOff)); }

}  // namespace

TLatticePos PickEdge(double wx, double wy, int rowCount, int colCount) {
  const double a = std::floor((wx + wy + rowCount + colCount) / 2);
  const double b = std::floor((wx - wy - rowCount + colCount) / 2);
  return {ToIndex(a - b), ToIndex(a + b + 1)};
}

bool IsInteriorEdge(int32_t row, int32_t col, int rowCount, int colCount) {
  return row >= 1 && row < FarFrameLine(rowCount) && col >= 1 && col < FarFrameLine(colCount);
}

TLatticePos PickCell(double wx, double wy, int rowCount, int colCount) {
  return {ToIndex(RoundHalfEven((rowCount + wy + 1) / 2)), ToIndex(RoundHalfEven((colCount + wx + 1) / 2))};
}

bool IsOnBoard(const TLatticePos& cell, int rowCount, int colCount) {
  return cell.Row >= 1 && cell.Row <= rowCount && cell.Col >= 1 && cell.Col <= colCount;
}

