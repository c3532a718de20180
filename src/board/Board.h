#pragma once
// The board model: lattice, room table, counters, board size and mode. Fixed-size
// storage, allocated once with its owner and never grown.

#include <array>
#include <cstdint>
#include <string>

#include "board/BoardPositions.h"
#include "board/Lattice.h"

// Board modes.
enum TMode : uint8_t { ModeIdle = 0, ModeEditing = 1, ModeSolving = 2 };

struct TRoomRec {
  uint8_t CellCount = 0;
  TRoomColor Color = ColorEmpty;
  uint8_t Free = 0;      // no symbol in the room: the player's to paint, whatever its colour
  uint8_t FirstRow = 0;  // head of the cell chain (NextRow, NextCol): the cell found last
  uint8_t FirstCol = 0;
};

struct TSizePreset {
  const char* Caption;
  uint8_t RowCount;
  uint8_t ColCount;
  const char* Suffix;  // appended to "Perolanth" for the default problem name
};

extern const std::array<TSizePreset, 4> SizePresets;

// What the room analysis found. A room of more than 255 cells cannot be recorded;
// the analysis then reports it and leaves every cell unnumbered.
struct TRoomAnalysis {
  bool Ok = true;
  int OversizedCells = 0;  // cell count of the first room found too large
  uint8_t OversizedRow = 0;  // its first cell in reading order
  uint8_t OversizedCol = 0;
};

// The refusal of a room too large to record, naming its size and its first cell.
std::string DescribeOversizedRoom(const TRoomAnalysis& analysis);

class TBoard {
 public:
  uint8_t RowCount = 0;
  uint8_t ColCount = 0;
  TMode Mode = ModeIdle;

  TLattice Lattice;
  std::array<TRoomRec, 65536> Rooms{};

  uint16_t RoomCount = 0;
  uint16_t EmptyRooms = 0;
  uint16_t RoadCells = 0;
  uint16_t BushCells = 0;
  uint16_t ReachedRoad = 0;
  uint16_t ReachedBush = 0;
  uint16_t CircleCount = 0;
  uint16_t TriangleCount = 0;
  uint16_t CirclesOnPath = 0;
  uint16_t TrianglesOnPath = 0;
  uint8_t StartRow = 0;
  uint8_t StartCol = 0;

  TLatticeSite& Cell(int r, int c) { return Lattice(LatticeLineOfCell(r), LatticeLineOfCell(c)); }
  const TLatticeSite& Cell(int r, int c) const { return Lattice(LatticeLineOfCell(r), LatticeLineOfCell(c)); }
  TRoomRec& RoomOf(int r, int c) { return Rooms[Cell(r, c).Room]; }
  const TRoomRec& RoomOf(int r, int c) const { return Rooms[Cell(r, c).Room]; }
  // Calls visit(TCellPos) for each cell of the room, along its cell chain; visit may
  // change the cells' marks.
  template <class TVisit>
  void ForEachCellOfRoom(uint16_t room, TVisit&& visit) const {
    TCellPos cell{Rooms[room].FirstRow, Rooms[room].FirstCol};
    while (cell.Row != 0) {
      visit(cell);
      const TLatticeSite& site = Cell(cell.Row, cell.Col);
      cell = {site.NextRow, site.NextCol};
    }
  }

  void ClearBoard();
  // As ClearBoard leaves it: no wall inside the frame, no symbol or dot, no room
  // painted. Such a board holds nothing that replacing it would lose.
  bool IsBlank() const;
  // Numbers the rooms (NumberRooms) and writes them onto the board: each cell's room,
  // the rooms' cell chains and sizes, symbol rooms road, the symbol counts and Ｓ.
  TRoomAnalysis AnalyzeRooms();
  // The board back to its problem: rooms numbered again, symbol rooms road, the rest
  // empty, no dots, the colour counters to match.
  TRoomAnalysis ResetToProblem();
};
