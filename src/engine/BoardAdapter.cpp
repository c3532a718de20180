#include "engine/BoardAdapter.h"

#include <memory>

#include "files/ProblemText.h"

namespace {

TSymbol SymbolOf(TMark mark) {
  switch (mark) {
    case MarkStart: return TSymbol::Start;
    case MarkGoal: return TSymbol::Goal;
    case MarkCircle: return TSymbol::Circle;
    case MarkTriangle: return TSymbol::Triangle;
    default: return TSymbol::None;  // the dot is the player's note, not part of the problem
  }
}

TMark MarkOf(TSymbol symbol) {
  switch (symbol) {
    case TSymbol::Start: return MarkStart;
    case TSymbol::Goal: return MarkGoal;
    case TSymbol::Circle: return MarkCircle;
    case TSymbol::Triangle: return MarkTriangle;
    case TSymbol::None: return MarkNone;
  }
  return MarkNone;
}

uint8_t ShadeOf(TRoomColor color) {
  switch (color) {
    case ColorRoad: return ShadeRoad;
    case ColorBush: return ShadeBush;
    case ColorEmpty: return ShadeUnknown;
  }
  return ShadeUnknown;
}

TRoomColor ColorOf(uint8_t shade) {
  switch (shade) {
    case ShadeRoad: return ColorRoad;
    case ShadeBush: return ColorBush;
    default: return ColorEmpty;
  }
}

}  // namespace

TPuzzle ReadPuzzle(TBoard& board) {
  TPuzzle puzzle;
  puzzle.Rows = board.RowCount;
  puzzle.Cols = board.ColCount;
  const TRoomAnalysis analysis = board.AnalyzeRooms();
  if (!analysis.Ok) {
    puzzle.RoomCellStart.assign(1, 0);
    puzzle.Defect = TBoardDefect::RoomTooLarge;
    puzzle.OversizedRoom = DescribeOversizedRoom(analysis);
    return puzzle;
  }
  const int cellCount = puzzle.CellCount();
  puzzle.CellRoom.resize(static_cast<std::size_t>(cellCount));
  puzzle.CellSymbol.resize(static_cast<std::size_t>(cellCount));
  for (int r = 1; r <= puzzle.Rows; ++r) {
    for (int c = 1; c <= puzzle.Cols; ++c) {
      const int cell = (r - 1) * puzzle.Cols + c - 1;
      puzzle.CellRoom[cell] = board.Cell(r, c).Room - 1;
      puzzle.CellSymbol[cell] = SymbolOf(board.Cell(r, c).Mark);
    }
  }
  CompletePuzzle(puzzle);
  return puzzle;
}

std::vector<uint8_t> ReadPainting(const TBoard& board, const TPuzzle& puzzle) {
  std::vector<uint8_t> painting(static_cast<std::size_t>(puzzle.RoomCount()), ShadeUnknown);
  for (int room = 0; room < puzzle.RoomCount(); ++room) {
    painting[room] = ShadeOf(board.Rooms[room + 1].Color);
  }
  return painting;
}

void WritePuzzle(const TPuzzle& puzzle, TBoard& board) {
  board.RowCount = static_cast<uint8_t>(puzzle.Rows);
  board.ColCount = static_cast<uint8_t>(puzzle.Cols);
  board.ClearBoard();
  for (int r = 1; r <= puzzle.Rows; ++r) {
    for (int c = 1; c <= puzzle.Cols; ++c) {
      const int cell = (r - 1) * puzzle.Cols + c - 1;
      board.Cell(r, c).Mark = MarkOf(puzzle.CellSymbol[cell]);
      if (c < puzzle.Cols && puzzle.CellRoom[cell + 1] != puzzle.CellRoom[cell]) {
        board.Lattice(2 * r - 1, 2 * c).Kind = KindThick;
      }
      if (r < puzzle.Rows && puzzle.CellRoom[cell + puzzle.Cols] != puzzle.CellRoom[cell]) {
        board.Lattice(2 * r, 2 * c - 1).Kind = KindThick;
      }
    }
  }
}

std::string FormatPuzzleText(const TPuzzle& puzzle) {
  auto board = std::make_unique<TBoard>();
  WritePuzzle(puzzle, *board);
  return FormatProblemText({*board});
}

std::vector<TCellPos> CellsOfRooms(const TPuzzle& puzzle, const std::vector<int32_t>& rooms) {
  std::vector<TCellPos> cells;
  for (const int32_t room : rooms) {
    if (room < 0 || room >= puzzle.RoomCount()) continue;
    for (int k = puzzle.RoomCellStart[room]; k < puzzle.RoomCellStart[room + 1]; ++k) {
      const int cell = puzzle.RoomCells[k];
      cells.push_back(
          TCellPos{static_cast<uint8_t>(puzzle.RowOf(cell) + 1), static_cast<uint8_t>(puzzle.ColOf(cell) + 1)});
    }
  }
  return cells;
}

std::vector<uint8_t> CellShades(const TPuzzle& puzzle, const std::vector<uint8_t>& shades) {
  std::vector<uint8_t> cells(static_cast<std::size_t>(puzzle.CellCount()));
  for (int cell = 0; cell < puzzle.CellCount(); ++cell) cells[cell] = shades[puzzle.CellRoom[cell]];
  return cells;
}

void WritePainting(const std::vector<uint8_t>& shades, TBoard& board) {
  for (std::size_t room = 0; room < shades.size(); ++room) board.Rooms[room + 1].Color = ColorOf(shades[room]);
}
