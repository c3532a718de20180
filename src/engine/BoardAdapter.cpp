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
    const uint8_t color = board.Rooms[room + 1].Color;
    painting[room] = color == ColorRoad ? ShadeRoad : color == ColorBush ? ShadeBush : ShadeUnknown;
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
