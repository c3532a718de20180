/*
 * Turns a board into the read-only TProblemTopology that the rules and the engine use.
 * ReadTopology takes the rooms that AnalyzeRooms last wrote onto the cells, while ReadDrawing
 * numbers them afresh from the walls. Both pass a room per cell and the symbols to BuildTopology.
 * BuildTopology fills the neighbour table, groups the cells by room with a counting sort, and only
 * then runs FillRoomSides, which needs both. A failed numbering gives UnnumberedTopology instead.
 */
#include "board/ProblemTopology.h"

#include <algorithm>

#include "board/RoomNumbering.h"

namespace {

// The problem's marks per cell, row by row: the dot is the player's note, not part of it.
std::vector<TMark> ReadSymbols(const TBoard& board) {
  // Every cell starts as MarkNone, so a dotted cell reads as having no symbol.
  std::vector<TMark> symbols(static_cast<std::size_t>(board.RowCount) * board.ColCount, MarkNone);
  for (int r = 1; r <= board.RowCount; ++r) {
    for (int c = 1; c <= board.ColCount; ++c) {
      const TMark mark = board.Cell(r, c).Mark;
      if (mark != MarkDot) symbols[TopologyIndexOfCell(r, c, board.ColCount)] = mark;
    }
  }
  return symbols;
}

void FillCellNeighbours(TProblemTopology& topology) {
  const int cellCount = topology.CellCount();
  // Each cell has four slots, all -1 at first, and only the sides that stay on the board are
  // written. With 3 columns, cell 4 gets 1, 3, 5, and 7 if there is a row below.
  topology.CellNeighbours.assign(4 * static_cast<std::size_t>(cellCount), -1);
  for (int cell = 0; cell < cellCount; ++cell) {
    const int r = topology.RowOf(cell);
    const int c = topology.ColOf(cell);
    int32_t* around = &topology.CellNeighbours[4 * static_cast<std::size_t>(cell)];
    if (r > 0) around[0] = cell - topology.Cols;
    if (c > 0) around[1] = cell - 1;
    if (c + 1 < topology.Cols) around[2] = cell + 1;
    if (r + 1 < topology.Rows) around[3] = cell + topology.Cols;
  }
}

// Room by room over its cells, each side met from both of its cells: a side inside
// the room counts once per end, a side to another room once for this room.
void FillRoomSides(TProblemTopology& topology, int roomCount) {
  // Slot 0 stays 0 so that room 0's range is empty, and the last slot closes the range of room
  // roomCount.
  topology.NeighbourStart.assign(static_cast<std::size_t>(roomCount) + 2, 0);
  topology.NeighbourRooms.clear();
  topology.NeighbourContacts.clear();
  topology.RoomSelfRing.assign(static_cast<std::size_t>(roomCount) + 1, 0);
  // Not cleared between rooms: a stale place lies before start or holds another room, so the check
  // below treats it as unseen.
  std::vector<uint32_t> placeInList(static_cast<std::size_t>(roomCount) + 1, 0);
  for (int room = 1; room <= roomCount; ++room) {
    const uint32_t start = static_cast<uint32_t>(topology.NeighbourRooms.size());
    topology.NeighbourStart[room] = static_cast<int32_t>(start);
    int innerEnds = 0;
    for (int k = topology.RoomCellStart[room]; k < topology.RoomCellStart[room + 1]; ++k) {
      const int cell = topology.RoomCells[k];
      for (int direction = 0; direction < 4; ++direction) {
        const int next = topology.NeighbourOf(cell, direction);
        if (next < 0) continue;
        const int other = topology.CellRoom[next];
        // An inner side is met from both of its cells, so innerEnds ends at twice the number of
        // inner sides.
        if (other == room) {
          ++innerEnds;
          continue;
        }
        uint32_t& place = placeInList[other];
        if (place >= start && place < topology.NeighbourRooms.size() && topology.NeighbourRooms[place] == other) {
          ++topology.NeighbourContacts[place];
        } else {
          place = static_cast<uint32_t>(topology.NeighbourRooms.size());
          topology.NeighbourRooms.push_back(other);
          topology.NeighbourContacts.push_back(1);
        }
      }
    }
    // Sorted by room, so that every reader meets the neighbours in one order; a room
    // has a handful of neighbours, so insertion sort beats a sort call per room.
    for (std::size_t k = start + 1; k < topology.NeighbourRooms.size(); ++k) {
      const int32_t other = topology.NeighbourRooms[k];
      const int32_t contacts = topology.NeighbourContacts[k];
      std::size_t j = k;
      // Shifting stops at the first entry that is not greater, and each contact count moves with
      // its room.
      for (; j > start && topology.NeighbourRooms[j - 1] > other; --j) {
        topology.NeighbourRooms[j] = topology.NeighbourRooms[j - 1];
        topology.NeighbourContacts[j] = topology.NeighbourContacts[j - 1];
      }
      topology.NeighbourRooms[j] = other;
      topology.NeighbourContacts[j] = contacts;
    }
    // A connected set of cells is a tree exactly when it has one inner side fewer than cells.
    const int size = topology.RoomCellStart[room + 1] - topology.RoomCellStart[room];
    // A 2 by 2 room has innerEnds 8 against 4 cells, so 4 >= 4 marks a ring. A 1 by 3 room has 2
    // inner sides against 3 cells, so it does not.
    topology.RoomSelfRing[room] = innerEnds / 2 >= size;
  }
  // Closes the last room's range, which the loop never writes.
  topology.NeighbourStart[roomCount + 1] = static_cast<int32_t>(topology.NeighbourRooms.size());
}

void FillSymbols(TProblemTopology& topology, int roomCount) {
  topology.RoomHasSymbol.assign(static_cast<std::size_t>(roomCount) + 1, 0);
  for (int cell = 0; cell < topology.CellCount(); ++cell) {
    const TMark symbol = topology.CellSymbol[cell];
    if (symbol == MarkNone) continue;
    topology.RoomHasSymbol[topology.CellRoom[cell]] = 1;
    switch (symbol) {
      // Cells run in reading order, so a later Ｓ or Ｇ replaces an earlier one, and the counts show
      // whether there was more than one.
      case MarkStart: topology.StartCell = cell; ++topology.StartCount; break;
      case MarkGoal: topology.GoalCell = cell; ++topology.GoalCount; break;
      case MarkCircle: topology.CircleCells.push_back(cell); break;
      case MarkTriangle: topology.TriangleCells.push_back(cell); break;
      default: break;
    }
  }
}

}  // namespace

TProblemTopology BuildTopology(int rows, int cols, std::vector<int32_t> cellRoom, std::vector<TMark> cellSymbol) {
  TProblemTopology topology;
  topology.Rows = rows;
  topology.Cols = cols;
  topology.CellRoom = std::move(cellRoom);
  topology.CellSymbol = std::move(cellSymbol);
  const int cellCount = topology.CellCount();
  int roomCount = 0;
  // The highest room number sizes the room tables.
  for (const int32_t room : topology.CellRoom) roomCount = std::max(roomCount, room);
  FillCellNeighbours(topology);

  // Counting sort: slot room + 1 gets the room's cell count, and the running sum then makes slot k
  // the start of room k. For CellRoom {1, 1, 2, 1}, the counts {0, 0, 3, 1} sum to {0, 0, 3, 4},
  // and RoomCells becomes {0, 1, 3, 2}.
  topology.RoomCellStart.assign(static_cast<std::size_t>(roomCount) + 2, 0);
  for (const int32_t room : topology.CellRoom) ++topology.RoomCellStart[room + 1];
  for (int room = 1; room <= roomCount; ++room) topology.RoomCellStart[room + 1] += topology.RoomCellStart[room];
  topology.RoomCells.assign(static_cast<std::size_t>(cellCount), 0);
  {
    // Write cursors, one per room. Cells are taken in index order, so each room's cells stay in
    // reading order.
    std::vector<int32_t> fill(topology.RoomCellStart.begin(), topology.RoomCellStart.end() - 1);
    for (int cell = 0; cell < cellCount; ++cell) topology.RoomCells[fill[topology.CellRoom[cell]]++] = cell;
  }
  FillRoomSides(topology, roomCount);
  FillSymbols(topology, roomCount);
  return topology;
}

TProblemTopology ReadTopology(const TBoard& board) {
  // After a failed room analysis every cell reads room 0, so no room is numbered.
  std::vector<int32_t> cellRoom(static_cast<std::size_t>(board.RowCount) * board.ColCount);
  for (int r = 1; r <= board.RowCount; ++r) {
    for (int c = 1; c <= board.ColCount; ++c) cellRoom[TopologyIndexOfCell(r, c, board.ColCount)] = board.Cell(r, c).Room;
  }
  return BuildTopology(board.RowCount, board.ColCount, std::move(cellRoom), ReadSymbols(board));
}

TProblemTopology ReadDrawing(const TBoard& board) {
  // Numbers the rooms without writing to the board, so a board in play keeps its rooms and chains.
  TRoomNumbering numbering = NumberRooms(board);
  if (!numbering.Analysis.Ok) return UnnumberedTopology(board.RowCount, board.ColCount, numbering.Analysis);
  return BuildTopology(board.RowCount, board.ColCount, std::move(numbering.CellRoom), ReadSymbols(board));
}

TProblemTopology UnnumberedTopology(int rows, int cols, const TRoomAnalysis& analysis) {
  TProblemTopology topology;
  topology.Rows = rows;
  topology.Cols = cols;
  // Two zeros each make RoomCount() 0 and give room 0 an empty neighbour span.
  topology.RoomCellStart.assign(2, 0);
  topology.NeighbourStart.assign(2, 0);
  topology.Analysis = analysis;
  return topology;
}

std::string DescribeCell(const TProblemTopology& topology, int cell) {
  // RowOf and ColOf count from 0, hence the + 1.
  return std::to_string(topology.RowOf(cell) + 1) + " 行 " + std::to_string(topology.ColOf(cell) + 1) + " 列";
}

std::string DescribeRoom(const TProblemTopology& topology, int room) {
  // Needs a room with at least one cell.
  return DescribeCell(topology, topology.FirstCellOf(room)) + "の部屋";
}
