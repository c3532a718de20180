#include "board/RoomNumbering.h"

namespace {

constexpr int MaxRoomCells = 255;  // a room's CellCount is one byte

constexpr TLatticePos Steps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// A walk over one room, depth first on an explicit stack, so room size never deepens
// recursion. A cell is numbered when it is found; a thin frame edge read from a file
// leads off the board, where the walk stops.
class TRoomWalk {
 public:
  TRoomWalk(const TBoard& board, TRoomNumbering& numbering) : Board(board), Numbering(numbering) {}

  int Walk(TCellPos first, int32_t room) {
    const std::size_t before = Numbering.FoundCells.size();
    Find(first, room);
    while (!Stack.empty()) {
      const TCellPos top = Stack.back();
      Stack.pop_back();
      for (const TLatticePos step : Steps) {
        const TLatticePos edge = EdgeBesideCell(top, step.Row, step.Col);
        if (Board.Lattice(edge.Row, edge.Col).Kind != KindThin) continue;
        const int row = top.Row + step.Row;
        const int col = top.Col + step.Col;
        if (row < 1 || row > Board.RowCount || col < 1 || col > Board.ColCount) continue;
        if (RoomAt(row, col) == 0) Find({static_cast<uint8_t>(row), static_cast<uint8_t>(col)}, room);
      }
    }
    return static_cast<int>(Numbering.FoundCells.size() - before);
  }

  int32_t& RoomAt(int row, int col) { return Numbering.CellRoom[TopologyIndexOfCell(row, col, Board.ColCount)]; }

 private:
  void Find(TCellPos cell, int32_t room) {
    RoomAt(cell.Row, cell.Col) = room;
    Numbering.FoundCells.push_back(cell);
    Stack.push_back(cell);
  }

  const TBoard& Board;
  TRoomNumbering& Numbering;
  std::vector<TCellPos> Stack;
};

}  // namespace

TRoomNumbering NumberRooms(const TBoard& board) {
  TRoomNumbering numbering;
  const std::size_t cellCount = static_cast<std::size_t>(board.RowCount) * board.ColCount;
  numbering.CellRoom.assign(cellCount, 0);
  numbering.FoundCells.reserve(cellCount);
  TRoomWalk walk(board, numbering);
  for (int r = 1; r <= board.RowCount; ++r) {
    for (int c = 1; c <= board.ColCount; ++c) {
      if (walk.RoomAt(r, c) != 0) continue;
      const int size = walk.Walk({static_cast<uint8_t>(r), static_cast<uint8_t>(c)}, numbering.RoomCount + 1);
      if (size > MaxRoomCells) {
        numbering.Analysis = TRoomAnalysis{false, size, static_cast<uint8_t>(r), static_cast<uint8_t>(c)};
        numbering.RoomCount = 0;
        numbering.CellRoom.assign(cellCount, 0);
        numbering.FoundCells.clear();
        return numbering;
      }
      ++numbering.RoomCount;
    }
  }
  return numbering;
}
