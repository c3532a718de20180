#include "board/Board.h"

namespace {
constexpr int MaxRoomCells = 255;  // CellCount is one byte
}

TRoomAnalysis TBoard::AnalyzeRooms() {
  const uint8_t savedStartRow = StartRow;
  const uint8_t savedStartCol = StartCol;
  auto unnumberCells = [this] {
    for (int r = 1; r <= RowCount; ++r) {
      for (int c = 1; c <= ColCount; ++c) {
        TLatticeSite& cell = Cell(r, c);
        cell.Room = 0;
        cell.NextRow = 0;
        cell.NextCol = 0;
      }
    }
  };

  unnumberCells();
  CircleCount = 0;
  TriangleCount = 0;
  CurrentRoom = 0;
  WorkCount = 0;

  for (int r = 1; r <= RowCount; ++r) {
    for (int c = 1; c <= ColCount; ++c) {
      if (Cell(r, c).Room != 0) continue;
      ++CurrentRoom;
      TRoomRec& room = Rooms[CurrentRoom];
      room.FirstRow = 0;
      room.FirstCol = 0;
      room.Free = 1;
      AddRoomCell(static_cast<uint8_t>(r), static_cast<uint8_t>(c));
      int count = 0;
      while (WorkCount > 0) {
        ++count;
        const TCellPos top = WorkStack[WorkCount];
        const uint8_t mark = Cell(top.Row, top.Col).Mark;
        if (mark != MarkNone && mark != MarkDot) {
          room.Free = 0;
          room.Color = ColorRoad;
          if (mark == MarkStart) {
            StartRow = top.Row;
            StartCol = top.Col;
          } else if (mark == MarkCircle) {
            ++CircleCount;
          } else if (mark == MarkTriangle) {
            ++TriangleCount;
          }
        }
        --WorkCount;
        for (const TLatticePos step : {TLatticePos{-1, 0}, TLatticePos{1, 0}, TLatticePos{0, -1}, TLatticePos{0, 1}}) {
          const TLatticePos edge = EdgeBesideCell(top, step.Row, step.Col);
          if (Lattice(edge.Row, edge.Col).Kind == KindThin)
            AddRoomCell(static_cast<uint8_t>(top.Row + step.Row), static_cast<uint8_t>(top.Col + step.Col));
        }
      }
      if (count > MaxRoomCells) {
        unnumberCells();
        RoomCount = 0;
        CircleCount = 0;
        TriangleCount = 0;
        StartRow = savedStartRow;
        StartCol = savedStartCol;
        return TRoomAnalysis{false, count, static_cast<uint8_t>(r), static_cast<uint8_t>(c)};
      }
      room.CellCount = static_cast<uint8_t>(count);
    }
  }
  RoomCount = CurrentRoom;
  return TRoomAnalysis{};
}

void TBoard::AddRoomCell(uint8_t row, uint8_t col) {
  // A thin frame edge read from a file leads onto the ring, whose room 65535 stops the walk.
  TLatticeSite& cell = Cell(row, col);
  if (cell.Room != 0) return;
  WorkStack[++WorkCount] = TCellPos{row, col};
  TRoomRec& room = Rooms[CurrentRoom];
  cell.Room = CurrentRoom;
  cell.NextRow = room.FirstRow;
  cell.NextCol = room.FirstCol;
  room.FirstRow = row;
  room.FirstCol = col;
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
