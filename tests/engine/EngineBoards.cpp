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
