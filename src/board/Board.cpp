/*
 * Holds the size presets and clears a board's lattice, and tells whether it is blank. Clearing
 * puts a ring just outside the frame, thick frame lines, fresh cells and thin edges inside.
 */
#include "board/Board.h"

const std::array<TSizePreset, 4> SizePresets = {{
    {"小　　10×10", 10, 10, ""},
    {"中　　17×17", 17, 17, "G"},
    {"大    31×45", 31, 45, "H"},
    {"特大　50×64", 50, 64, "S"},
}};

void TBoard::ClearBoard() {
  const int r2 = FarFrameLine(RowCount);
  const int c2 = FarFrameLine(ColCount);
  // Indices -1 and one past the far line surround the frame on all sides, each site given
  // RingRoom.
  for (int i = -1; i <= r2 + 1; ++i) {
    for (int j : {-1, c2 + 1}) {
      Lattice(i, j).Kind = KindRing;
      Lattice(i, j).Room = RingRoom;
    }
  }
  for (int j = -1; j <= c2 + 1; ++j) {
    for (int i : {-1, r2 + 1}) {
      Lattice(i, j).Kind = KindRing;
      Lattice(i, j).Room = RingRoom;
    }
  }
  // Frame lines are thick along their whole length, corners included.
  for (int i = 0; i <= r2; ++i) {
    Lattice(i, 0).Kind = KindThick;
    Lattice(i, c2).Kind = KindThick;
  }
  for (int j = 0; j <= c2; ++j) {
    Lattice(0, j).Kind = KindThick;
    Lattice(r2, j).Kind = KindThick;
  }
  for (int i = 1; i <= r2 - 1; ++i) {
    for (int j = 1; j <= c2 - 1; ++j) {
      TLatticeSite& site = Lattice(i, j);
      // Sites with both indices odd are cells, reset to a default site; edges and corners keep all
      // but their kind.
      if ((i & 1) && (j & 1)) {
        site = TLatticeSite{};
        site.Kind = KindCell;
      } else {
        site.Kind = KindThin;
      }
    }
  }
}

bool TBoard::IsBlank() const {
  for (int i = 1; i < FarFrameLine(RowCount); ++i)
    for (int j = 1; j < FarFrameLine(ColCount); ++j) {
      const TLatticeSite& site = Lattice(i, j);
      if (site.Kind == KindThick) return false;
      // A cell holding a mark or lying in a coloured room makes the board not blank.
      if (site.Kind == KindCell && (site.Mark != MarkNone || Rooms[site.Room].Color != ColorEmpty)) return false;
    }
  return true;
}
