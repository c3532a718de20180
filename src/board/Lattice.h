#pragma once
// The board lattice: cells, edges and corners of the board plus a one-site ring
// around it, in one fixed array indexed -2 ... 253 in both directions.

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/RangeError.h"
#include "board/BoardPositions.h"

// What a lattice site is.
enum TSiteKind : uint8_t { KindCell = 0, KindThin = 1, KindThick = 2, KindRing = 3 };

// Symbols of a cell. Marks 1 ... 4 belong to the problem; the dot is the solver's note.
enum TMark : uint8_t {
  MarkNone = 0,
  MarkStart = 1,
  MarkGoal = 2,
  MarkCircle = 3,
  MarkTriangle = 4,
  MarkDot = 5
};

// The colour of a whole room.
enum TRoomColor : uint8_t { ColorEmpty = 0, ColorRoad = 1, ColorBush = 2 };

// Road for bush and bush for road.
inline uint8_t OtherColor(uint8_t color) { return static_cast<uint8_t>(3 - color); }

// Ring sites carry this room number, whose table entry is never written.
constexpr uint16_t RingRoom = 65535;

constexpr int LatticeLow = -2;
constexpr int LatticeHigh = 253;
constexpr int MaxBoardSize = 126;  // 2 * 126 + 1 = 253, the far ring

struct TLatticeSite {
  TSiteKind Kind = KindCell;
  uint16_t Room = 0;
  TMark Mark = MarkNone;
  uint8_t NextRow = 0;
  uint8_t NextCol = 0;
  uint8_t Visited = 0;
};

class TLattice {
 public:
  TLatticeSite& operator()(int i, int j) { return Sites[Index(i)][Index(j)]; }
  const TLatticeSite& operator()(int i, int j) const { return Sites[Index(i)][Index(j)]; }

  // Takes over from another lattice the rows that a board of rowCount rows uses, its
  // ring and one row beyond included. The rest is left as it was: a board is only
  // read within its ring, and every board writes its rows before it is read, so
  // copying all 256 rows would only make a small board's memory resident.
  void CopyBoardRows(const TLattice& from, int rowCount) {
    const int lastRow = std::min(FarFrameLine(rowCount) + 2, LatticeHigh);
    std::copy(from.Sites.begin(), from.Sites.begin() + Index(lastRow) + 1, Sites.begin());
  }

 private:
  static int Index(int v) {
    if (v < LatticeLow || v > LatticeHigh) ThrowRangeError("lattice index", v);
    return v - LatticeLow;
  }

  std::array<std::array<TLatticeSite, LatticeHigh - LatticeLow + 1>, LatticeHigh - LatticeLow + 1>
      Sites{};
};
