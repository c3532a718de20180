#pragma once
// The problem as rules read it, for the game's ring guard and the solving engine
// alike: cells numbered row by row from 0, rooms numbered as the board numbers them
// (1 ... RoomCount, slot 0 an empty room that no loop visits), each room with its
// cells, its neighbour rooms and how many cell sides it shares with each, whether
// its own cells close a ring, and the symbols. Built once per problem and only read.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "board/Board.h"

struct TProblemTopology {
  int Rows = 0;
  int Cols = 0;
  std::vector<int32_t> CellRoom;  // per cell
  std::vector<TMark> CellSymbol;  // per cell: a problem's marks only, never the dot
  // The side-by-side cells of cell c: CellNeighbours[4c .. 4c + 3], up, left, right,
  // down, -1 off the board.
  std::vector<int32_t> CellNeighbours;

  // Cells of room k in reading order: RoomCells[RoomCellStart[k] .. RoomCellStart[k + 1]).
  std::vector<int32_t> RoomCellStart;
  std::vector<int32_t> RoomCells;
  // Distinct neighbour rooms of room k, in increasing order, with the number of cell
  // sides shared with each, walls or not (the ring rule looks at colours only):
  // NeighbourRooms[NeighbourStart[k] .. NeighbourStart[k + 1]).
  std::vector<int32_t> NeighbourStart;
  std::vector<int32_t> NeighbourRooms;
  std::vector<int32_t> NeighbourContacts;
  std::vector<uint8_t> RoomHasSymbol;  // such a room is road from the start
  std::vector<uint8_t> RoomSelfRing;   // the room's own cells close a ring: it can take no colour

  int StartCell = -1;  // the last Ｓ in reading order
  int GoalCell = -1;   // the last Ｇ in reading order
  int StartCount = 0;
  int GoalCount = 0;
  std::vector<int32_t> CircleCells;
  std::vector<int32_t> TriangleCells;

  // Whether the board's rooms could be numbered; without that there are no rooms.
  TRoomAnalysis Analysis;

  int CellCount() const { return Rows * Cols; }
  int RoomCount() const { return static_cast<int>(RoomCellStart.size()) - 2; }
  int RowOf(int cell) const { return cell / Cols; }
  int ColOf(int cell) const { return cell % Cols; }
  int NeighbourOf(int cell, int direction) const { return CellNeighbours[4 * cell + direction]; }
  // The cell at the board's row and column, both counted from 1.
  int CellAt(int row, int col) const { return TopologyIndexOfCell(row, col, Cols); }
  // The room's neighbour rooms, and the cell sides it shares with each, side by side.
  std::span<const int32_t> NeighboursOf(int room) const { return RangeOf(NeighbourRooms, room); }
  std::span<const int32_t> ContactsOf(int room) const { return RangeOf(NeighbourContacts, room); }
  // The first cell of the room in reading order.
  int FirstCellOf(int room) const { return RoomCells[RoomCellStart[room]]; }

 private:
  std::span<const int32_t> RangeOf(const std::vector<int32_t>& list, int room) const {
    return {list.data() + NeighbourStart[room], list.data() + NeighbourStart[room + 1]};
  }
};

// From the board's rooms as the last room analysis numbered them, and its symbols.
TProblemTopology ReadTopology(const TBoard& board);

// From the board's walls and symbols alone, the board as it is: its rooms numbered as
// the room analysis would number them. A room of more than 255 cells gives a topology
// without rooms.
TProblemTopology ReadDrawing(const TBoard& board);

// From one room and one symbol per cell, row by row; rooms are numbered 1 ... n, each
// a connected set of cells.
TProblemTopology BuildTopology(int rows, int cols, std::vector<int32_t> cellRoom, std::vector<TMark> cellSymbol);

// A topology without rooms, of a board whose rooms could not be numbered.
TProblemTopology UnnumberedTopology(int rows, int cols, const TRoomAnalysis& analysis);

// A cell named for a person: "3 行 5 列", counted from 1.
std::string DescribeCell(const TProblemTopology& topology, int cell);
// A room named for a person: "3 行 5 列の部屋" after its first cell, counted from 1.
std::string DescribeRoom(const TProblemTopology& topology, int room);
