// Feeds arbitrary bytes through the problem text reader to the engine, within a small
// node budget. Whatever board the reader accepts, the engine must answer without
// hanging or crashing, and every painting it calls a solution must be one.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/BoardAdapter.h"
#include "engine/Engine.h"
#include "rules/PaintingVerdict.h"
#include "files/ProblemText.h"

namespace {

constexpr int64_t NodeBudget = 200;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "engine: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto board = std::make_unique<TBoard>();
  const TTextLines lines = TTextLines::FromText(std::string_view(reinterpret_cast<const char*>(data), size));
  TProblemText<TBoard> problem{*board};
  if (ParseProblemText(lines, false, problem)) return 0;
  const TProblemTopology puzzle = ReadPuzzle(*board);

  TEngineControl control;
  control.Budget.MaxNodes = NodeBudget;
  const TCheckResult result = CheckPuzzle(puzzle, control);
  if ((result.Count == TSolutionCount::Refused) != (FindDefect(puzzle) != TBoardDefect::None)) {
    Fail("refused exactly the boards with a defect");
  }
  if (result.Count == TSolutionCount::One && !IsSolution(puzzle, result.Solution)) Fail("the one solution is none");
  if (result.Count == TSolutionCount::Several &&
      (!IsSolution(puzzle, result.Solution) || !IsSolution(puzzle, result.OtherSolution) ||
       result.Solution == result.OtherSolution || result.DifferingRooms.empty())) {
    Fail("two solutions that are not two");
  }

  // A hint on a painting taken from the last bytes, one bit a room.
  std::vector<uint8_t> painting(static_cast<std::size_t>(puzzle.RoomCount()) + 1, ColorEmpty);
  for (std::size_t room = 1; room < painting.size() && (room - 1) / 4 < size; ++room) {
    const std::size_t bits = room - 1;
    painting[room] = static_cast<uint8_t>((data[size - 1 - bits / 4] >> (2 * (bits % 4))) & 3) % 3;
  }
  const THint hint = FindHint(puzzle, painting, control);
  if (hint.Kind == THintKind::Step && painting[hint.Step.Room] != ColorEmpty) Fail("hint on a painted room");
  ExplainPuzzle(puzzle, control);
  return 0;
}
