/*
 * Builds the engine's problem from drawn strings or from a problem file; both paths fill a TBoard
 * first and read it with ReadPuzzle, so they read alike.
 */
#include "EngineBoards.h"

#include "GameBoards.h"
#include "cli/ProblemFile.h"
#include "engine/BoardAdapter.h"

TProblemTopology DrawPuzzle(const std::vector<std::string>& rooms, const std::vector<std::string>& marks) {
  auto board = std::make_unique<TBoard>();
  DrawRooms(*board, rooms, marks);
  return ReadPuzzle(*board);
}

TProblemTopology ReadPuzzleFile(const std::filesystem::path& file) {
  std::unique_ptr<TBoard> board = ReadProblemFile(file);
  return ReadPuzzle(*board);
}
