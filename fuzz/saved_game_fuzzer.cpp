// Feeds arbitrary bytes to the game's own reading of a saved game, as the puzzle
// panel's Open reads it: the problem text with its move appendix, parsed, analysed
// and replayed through the solving click. What must hold for any text:
// - a refused text leaves the game as it was;
// - an accepted one replays without touching the record book or any file;
// - its log, written and read again, replays to the same board and log;
// - undoing the last move gives the board of the log without it, and undoing every
//   move the board as it was before the first.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/FileStore.h"
#include "files/ProblemText.h"
#include "game/Game.h"
#include "game/HeadlessGame.h"
#include "game/UserError.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "saved game replay: %s\n", what);
  std::abort();
}

// A replay is never a new best time: the record book must not be read or written.
class TNoFiles : public TFileStore {
 public:
  std::optional<std::string> Read(const std::filesystem::path&) override { Fail("the record book was read"); }
  void Write(const std::filesystem::path&, std::string_view) override { Fail("the record book was written"); }
};

struct TFuzzGame {
  TNullView View;
  TFixedClock Clock;
  TNoFiles Files;
  TGame Game{View, Clock};
  TFuzzGame() { Game.Records.Files = &Files; }
};

TGame& GameUnderTest() {
  static TFuzzGame* game = new TFuzzGame;
  return game->Game;
}

TGame& SecondGame() {
  static TFuzzGame* game = new TFuzzGame;
  return game->Game;
}

// Reads the text the way the puzzle panel opens a file; false when it is refused.
bool Open(TGame& game, std::string_view text) {
  game.MondaiLines = TTextLines::FromText(text);
  try {
    game.ReadProblem(true, "fuzz.txt");
  } catch (const TUserError& refusal) {
    if (std::string_view(refusal.what()).substr(0, 8) != "fuzz.txt") Fail("a refusal does not name the file");
    return false;
  }
  return true;
}

uint8_t MarkWithoutDot(uint8_t mark) { return mark == MarkDot ? MarkNone : mark; }

// Everything a read or a replay can change, folded into one number.
uint64_t Digest(const TGame& game) {
  uint64_t hash = 1469598103934665603u;
  const auto add = [&](uint64_t value) { hash = (hash ^ value) * 1099511628211u; };
  const TBoard& board = game.Board;
  add(board.RowCount);
  add(board.ColCount);
  add(board.Mode);
  add(board.EmptyRooms);
  add(board.RoadCells);
  add(board.BushCells);
  for (int i = 0; i <= 2 * board.RowCount; ++i) {
    for (int j = 0; j <= 2 * board.ColCount; ++j) {
      const TLatticeSite& site = board.Lattice(i, j);
      add(site.Kind);
      add(site.Mark);
      add(site.Room);
      add(board.Rooms[site.Room].Color);
    }
  }
  add(game.MoveCount);
  for (int k = 1; k <= game.MoveCount; ++k) {
    add(game.MoveLog[k].Row);
    add(game.MoveLog[k].Col);
    add(game.MoveLog[k].Button);
  }
  add(static_cast<uint32_t>(game.BaseSeconds));
  add(static_cast<uint32_t>(game.ElapsedSeconds));
  add(static_cast<uint32_t>(game.BestSeconds));
  return hash;
}

// The colours, the counters and the symbols of two games on the same drawing; with
// dots when they are to be compared too.
void ExpectSameBoard(const TGame& a, const TGame& b, bool withDots) {
  const TBoard& x = a.Board;
  const TBoard& y = b.Board;
  if (x.RowCount != y.RowCount || x.ColCount != y.ColCount) Fail("the size differs");
  if (x.EmptyRooms != y.EmptyRooms || x.RoadCells != y.RoadCells || x.BushCells != y.BushCells) {
    Fail("the colour counters differ");
  }
  for (int r = 1; r <= x.RowCount; ++r) {
    for (int c = 1; c <= x.ColCount; ++c) {
      if (x.RoomOf(r, c).Color != y.RoomOf(r, c).Color) Fail("a room's colour differs");
      const uint8_t markA = x.Cell(r, c).Mark;
      const uint8_t markB = y.Cell(r, c).Mark;
      if (withDots ? markA != markB : MarkWithoutDot(markA) != MarkWithoutDot(markB)) Fail("a mark differs");
    }
  }
}

std::string SavedText(const TGame& game, uint16_t moveCount) {
  return FormatProblemText(game.Board, true, game.MoveLog.data(), moveCount, game.ElapsedSeconds);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TGame& game = GameUnderTest();
  // The game as the last run left it; only an accepted text changes it.
  static uint64_t left = Digest(game);
  if (!Open(game, std::string_view(reinterpret_cast<const char*>(data), size))) {
    if (Digest(game) != left) Fail("a refused text changed the game");
    return 0;
  }

  TGame& again = SecondGame();
  if (!Open(again, SavedText(game, game.MoveCount))) Fail("the saved game written back is refused");
  ExpectSameBoard(game, again, true);
  if (again.MoveCount != game.MoveCount) Fail("the saved game written back logs another number of moves");
  for (int k = 1; k <= game.MoveCount; ++k) {
    const TMoveRec& x = game.MoveLog[k];
    const TMoveRec& y = again.MoveLog[k];
    if (x.Row != y.Row || x.Col != y.Col || x.Button != y.Button) Fail("the saved game written back logs other moves");
  }

  // The verdict after the replay may have dotted the path; undo takes back moves
  // only, so the boards below are compared without dots.
  if (game.MoveCount > 0) {
    if (!Open(again, SavedText(game, game.MoveCount - 1))) Fail("the game without its last move is refused");
    game.UndoLastMove();
    ExpectSameBoard(game, again, false);
  }
  const std::string unplayed = SavedText(game, 0);
  while (game.MoveCount > 0) game.UndoLastMove();
  if (!Open(again, unplayed)) Fail("the game without moves is refused");
  ExpectSameBoard(game, again, false);
  left = Digest(game);
  return 0;
}
