#include "board/RoomNumbering.h"

namespace {

constexpr int MaxRoomCells = 255;  // a room's CellCount is one byte

// A walk over one room, depth first on an explicit stack, so room size never deepens
// recursion. The stack holds the cells' lattice sites: the walls beside a site and
// the next cell's site are one and two steps from it. A cell is numbered when it is
// found; a thin frame edge read from a file leads off the board, where the walk stops.
class TRoomWalk {
 public:
  TRoomWalk(const TBoard& board, TRoomNumbering& numbering)
      : Board(board),
        LastRow(FarFrameLine(board.RowCount) - 1),
        LastCol(FarFrameLine(board.ColCount) - 1),
        CellRoom(numbering.CellRoom.data()),
        Found(numbering.FoundCells) {}

  int Walk(TCellPos first, int32_t room) {
    const std::size_t before = Found.size();
    Find(LatticeOfCell(first), room);
    while (!Stack.empty()) {
      // Read field by field: the site was written field by field an instant ago.
      const TLatticePos site{Stack.back().Row, Stack.back().Col};
      Stack.pop_back();
      // Up, down, left, right, written out: this loop is most of what starting a game costs.
      LookBeside(site, -1, 0, room);
      LookBeside(site, 1, 0, room);
      LookBeside(site, 0, -1, room);
      LookBeside(site, 0, 1, room);
    }
    return static_cast<int>(Found.size() - before);
  }

  int32_t RoomAt(int row, int col) const { return CellRoom[TopologyIndexOfCell(row, col, Board.ColCount)]; }

 private:
  int IndexOfSite(TLatticePos site) const {
    return TopologyIndexOfCell(CellLineOfLattice(site.Row), CellLineOfLattice(site.Col), Board.ColCount);
  }

  // The cell one step from the site joins the room when no wall parts them.
  void LookBeside(TLatticePos site, int rowStep, int colStep, int32_t room) {
    if (Board.Lattice(site.Row + rowStep, site.Col + colStep).Kind != KindThin) return;
    const TLatticePos next{site.Row + 2 * rowStep, site.Col + 2 * colStep};
    if (next.Row < 1 || next.Row > LastRow || next.Col < 1 || next.Col > LastCol) return;
    if (CellRoom[IndexOfSite(next)] == 0) Find(next, room);
  }

  void Find(TLatticePos site, int32_t room) {
    CellRoom[IndexOfSite(site)] = room;
    Found.push_back(CellOfLattice(site));
    Stack.push_back(site);
  }

  const TBoard& Board;
  // The last row and column of cell sites.
  const int LastRow;
  const int LastCol;
  int32_t* const CellRoom;
  std::vector<TCellPos>& Found;
  std::vector<TLatticePos> Stack;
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
