#pragma once
// The engine's own picture of a problem: cells numbered row by row from 0, rooms
// numbered from 0 in the order the board numbers them (room k is the board's room
// k + 1), each room with its cells and its neighbouring rooms. Built once per
// problem; the solver only reads it.

#include <cstdint>
#include <string>
#include <vector>

enum class TSymbol : uint8_t { None, Start, Goal, Circle, Triangle };

// Why a board is not a problem the engine answers for. The game cannot judge these
// either (it never congratulates, or the answer would depend on its search order).
enum class TBoardDefect : uint8_t {
  None,
  NoStart,        // no Ｓ
  NoGoal,         // no Ｇ
  SeveralStarts,  // more than one Ｓ
  SeveralGoals,   // more than one Ｇ
  RoomTooLarge,   // a room of more than 255 cells
  SymbolRing,     // the rooms with symbols, all road, already close a ring
};

// Room colours as the engine keeps them; the values match the board's.
enum TShade : uint8_t { ShadeUnknown = 0, ShadeRoad = 1, ShadeBush = 2 };

inline uint8_t OtherShade(uint8_t shade) { return static_cast<uint8_t>(3 - shade); }

struct TPuzzle {
  int Rows = 0;
  int Cols = 0;
  std::vector<int32_t> CellRoom;   // per cell
  std::vector<TSymbol> CellSymbol; // per cell
  // The side-by-side cells of cell c: CellNeighbours[4c .. 4c + 3], up, left, right,
  // down, -1 off the board.
  std::vector<int32_t> CellNeighbours;

  // Cells of room k: RoomCells[RoomCellStart[k] .. RoomCellStart[k + 1]).
  std::vector<int32_t> RoomCellStart;
  std::vector<int32_t> RoomCells;
  // Distinct neighbour rooms of room k, with the number of side-by-side cell pairs
  // between them: NeighbourRooms[NeighbourStart[k] .. NeighbourStart[k + 1]).
  std::vector<int32_t> NeighbourStart;
  std::vector<int32_t> NeighbourRooms;
  std::vector<int32_t> NeighbourContacts;
  std::vector<uint8_t> RoomHasSymbol;  // such a room is road from the start
  std::vector<uint8_t> RoomSelfRing;   // the room's own cells close a ring: it can take no colour

  int StartCell = -1;
  int GoalCell = -1;
  std::vector<int32_t> CircleCells;
  std::vector<int32_t> TriangleCells;

  TBoardDefect Defect = TBoardDefect::None;
  std::string OversizedRoom;  // with RoomTooLarge: the refusal, naming the room's size and first cell

  int CellCount() const { return Rows * Cols; }
  int RoomCount() const { return static_cast<int>(RoomCellStart.size()) - 1; }
  int RowOf(int cell) const { return cell / Cols; }
  int ColOf(int cell) const { return cell % Cols; }
  int NeighbourOf(int cell, int direction) const { return CellNeighbours[4 * cell + direction]; }
  // The first cell of the room in reading order.
  int FirstCellOf(int room) const;
};

// Fills everything after CellRoom and CellSymbol (rooms numbered 0 ... n - 1, each a
// connected set): room cell lists, neighbours, symbols and the defect.
void CompletePuzzle(TPuzzle& puzzle);

// A room named for a person: "3 行 5 列の部屋" after its first cell, counted from 1.
std::string DescribeRoom(const TPuzzle& puzzle, int room);
// A cell named for a person: "3 行 5 列", counted from 1.
std::string DescribeCell(const TPuzzle& puzzle, int cell);
// The defect as a sentence in Japanese.
std::string DescribeDefect(const TPuzzle& puzzle);
