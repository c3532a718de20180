#include "EngineBoards.h"

#include "GameBoards.h"
#include "engine/BoardAdapter.h"
#include "files/ProblemText.h"
#include "files/SampleProblem.h"

TPuzzle DrawPuzzle(const std::vector<std::string>& rooms, const std::vector<std::string>& marks) {
  auto board = std::make_unique<TBoard>();
  DrawRooms(*board, rooms, marks);
  return ReadPuzzle(*board);
}

TPuzzle SamplePuzzle() {
  auto board = std::make_unique<TBoard>();
  TParsedGame game;
  if (ParseProblemText(SampleProblem(), false, *board, game)) return TPuzzle{};
  return ReadPuzzle(*board);
}

std::vector<std::string> PaintingRows(const TPuzzle& puzzle, const std::vector<uint8_t>& shades) {
  std::vector<std::string> rows(static_cast<std::size_t>(puzzle.Rows), std::string(static_cast<std::size_t>(puzzle.Cols), '?'));
  for (int cell = 0; cell < puzzle.CellCount(); ++cell) {
    const uint8_t shade = shades[puzzle.CellRoom[cell]];
    rows[puzzle.RowOf(cell)][puzzle.ColOf(cell)] = shade == ShadeRoad ? 'R' : shade == ShadeBush ? 'B' : '?';
  }
  return rows;
}
