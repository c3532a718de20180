/*
 * Writes the room numbering onto the board's cells and room table, and from that puts the board
 * back to its problem. ResetToProblem runs AnalyzeRooms first and relies on the Free flags,
 * colours and cell counts that it leaves.
 */
#include "board/Board.h"
#include "board/RoomNumbering.h"

TRoomAnalysis TBoard::AnalyzeRooms() {
  const TRoomNumbering numbering = NumberRooms(*this);
  CircleCount = 0;
  TriangleCount = 0;
  RoomCount = static_cast<uint16_t>(numbering.RoomCount);
  // A failed numbering leaves RoomCount at 0. Every cell loses its room and chain, and the room
  // table is left as it was.
  if (!numbering.Analysis.Ok) {
    for (int r = 1; r <= RowCount; ++r) {
      for (int c = 1; c <= ColCount; ++c) {
        TLatticeSite& cell = Cell(r, c);
        cell.Room = 0;
        cell.NextRow = 0;
        cell.NextCol = 0;
      }
    }
    return numbering.Analysis;
  }

  // Each chain starts empty, with row 0 ending it, and each room is free until a symbol turns up
  // in it.
  for (int n = 1; n <= RoomCount; ++n) {
    TRoomRec& room = Rooms[n];
    room.CellCount = 0;
    room.Free = 1;
    room.FirstRow = 0;
    room.FirstCol = 0;
  }
  // Every cell is found once. Each goes to the head of its room's chain, so the chain
  // runs from the cell found last to the first.
  for (const TCellPos found : numbering.FoundCells) {
    TLatticeSite& cell = Cell(found.Row, found.Col);
    cell.Room = static_cast<uint16_t>(numbering.CellRoom[TopologyIndexOfCell(found.Row, found.Col, ColCount)]);
    TRoomRec& room = Rooms[cell.Room];
    cell.NextRow = room.FirstRow;
    cell.NextCol = room.FirstCol;
    room.FirstRow = found.Row;
    room.FirstCol = found.Col;
    ++room.CellCount;
    // A dot is the player's note, not a symbol, so it leaves the room free.
    if (cell.Mark == MarkNone || cell.Mark == MarkDot) continue;
    room.Free = 0;
    room.Color = ColorRoad;
    // With more than one Ｓ, the one found last sets StartRow and StartCol.
    if (cell.Mark == MarkStart) {
      StartRow = found.Row;
      StartCol = found.Col;
    } else if (cell.Mark == MarkCircle) {
      ++CircleCount;
    } else if (cell.Mark == MarkTriangle) {
      ++TriangleCount;
    }
  }
  return numbering.Analysis;
}

TRoomAnalysis TBoard::ResetToProblem() {
  const TRoomAnalysis analysis = AnalyzeRooms();
  for (int r = 1; r <= RowCount; ++r) {
    for (int c = 1; c <= ColCount; ++c) {
      if (Cell(r, c).Mark == MarkDot) Cell(r, c).Mark = MarkNone;
    }
  }
  EmptyRooms = 0;
  RoadCells = 0;
  BushCells = 0;
  // Free rooms become empty. The others keep their colour, and their cells are counted under it.
  // After a failed analysis RoomCount is 0, so all three counters stay 0.
  for (int n = 1; n <= RoomCount; ++n) {
    TRoomRec& room = Rooms[n];
    if (room.Free) {
      room.Color = ColorEmpty;
      ++EmptyRooms;
    } else if (room.Color == ColorRoad) {
      RoadCells += room.CellCount;
    } else if (room.Color == ColorBush) {
      BushCells += room.CellCount;
    }
  }
  return analysis;
}

std::string DescribeOversizedRoom(const TRoomAnalysis& analysis) {
  return std::to_string(analysis.OversizedRow) + " 行 " + std::to_string(analysis.OversizedCol) +
         " 列から始まる部屋が " + std::to_string(analysis.OversizedCells) +
         " マスあります：一つの部屋は 255 マスまでにしてください";
}
