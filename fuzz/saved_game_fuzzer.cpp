// Feeds arbitrary bytes to the game's own reading of a saved game, as the puzzle
// panel's Open reads it: the problem text with its move appendix, parsed, analysed
// and replayed through the solving click. What must hold for any text:
// - a refused text leaves the game as it was;
// - an accepted one replays to a board and log the game can write back;
// - its log, written and read again, replays to the same board and log;
// - undoing the last move gives the board of the log without it, and undoing every
//   move the board as it was before the first.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "GameTestAccess.h"
#include "MemoryFileStore.h"
#include "NullView.h"
#include "TestClock.h"
#include "base/UserError.h"
#include "files/ProblemText.h"
#include "game/Game.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "saved game replay: %s\n", what);
  std::abort();
}

// The files live in memory where the system offers it, so that the runs do not wait
// for the disk; the answer file of a solved replay lands there too. The record book,
// read at every open, is kept in the process's memory instead.
const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path shm = "/dev/shm";
    std::string pattern =
        ((std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path()) / "replay-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) Fail("no folder for the files");
    return std::filesystem::path(pattern);
  }();
  return folder;
}

struct TFuzzGame {
  TFuzzGame() { TGameTestAccess::Problem(Game).Records.Files = &Books; }
  TNullView View;
  TTestClock Clock;
  TMemoryFileStore Books;
  TGame Game{View, Clock};
};

TGame& GameUnderTest() {
  static TFuzzGame* game = new TFuzzGame;
  return game->Game;
}

TGame& SecondGame() {
  static TFuzzGame* game = new TFuzzGame;
  return game->Game;
}

// Opens the text the way the puzzle panel's Open does; false when it is refused.
bool Open(TGame& game, std::string_view text, const char* name) {
  const std::filesystem::path file = Folder() / name;
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) Fail("the text could not be put in a file");
  }
  try {
    game.OpenProblem(file, true);
  } catch (const TUserError& refusal) {
    if (std::string_view(refusal.what()).find(name) == std::string_view::npos) Fail("a refusal does not name the file");
    return false;
  }
  return true;
}

uint8_t MarkWithoutDot(uint8_t mark) { return mark == MarkDot ? MarkNone : mark; }

// Everything a read or a replay can change, folded into one number.
uint64_t Digest(const TGame& game) {
  uint64_t hash = 1469598103934665603u;
  const auto add = [&](uint64_t value) { hash = (hash ^ value) * 1099511628211u; };
  const TBoard& board = game.Board();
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
  const TMoveLog& log = game.Moves();
  add(log.Count);
  for (int k = 1; k <= log.Count; ++k) {
    add(log.Moves[k].Row);
    add(log.Moves[k].Col);
    add(log.Moves[k].Button);
  }
  add(static_cast<uint32_t>(game.Times().BaseSeconds));
  add(static_cast<uint32_t>(game.Times().ElapsedSeconds));
  add(static_cast<uint32_t>(game.Times().BestSeconds));
  return hash;
}

// The colours, the counters and the symbols of two games on the same drawing; with
// dots when they are to be compared too.
void ExpectSameBoard(const TGame& a, const TGame& b, bool withDots) {
  const TBoard& x = a.Board();
  const TBoard& y = b.Board();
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

bool HasSavedGame(std::string_view text) {
  static TBoard* scratch = new TBoard;
  TProblemText<TBoard> problem{*scratch};
  ParseProblemText(TTextLines::FromText(text), true, problem);
  return problem.Game.has_value();
}

std::string SavedText(const TGame& game, uint16_t moveCount) {
  TSavedGame saved = game.SavedGame();
  saved.Moves.resize(moveCount);
  return FormatProblemText({game.Board(), std::move(saved)});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TGame& game = GameUnderTest();
  // The game as the last run left it; only an accepted text changes it.
  static uint64_t left = Digest(game);
  if (!Open(game, std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.txt")) {
    if (Digest(game) != left) Fail("a refused text changed the game");
    return 0;
  }

  TGame& again = SecondGame();
  if (!Open(again, SavedText(game, game.Moves().Count), "again.txt")) Fail("the saved game written back is refused");
  // A text without a game after its drawing opens without a verdict, while the game
  // written back has one, whose path dots a board that is already solved.
  ExpectSameBoard(game, again, HasSavedGame(std::string_view(reinterpret_cast<const char*>(data), size)));
  if (again.Moves().Count != game.Moves().Count) Fail("the saved game written back logs another number of moves");
  for (int k = 1; k <= game.Moves().Count; ++k) {
    const TMoveRec& x = game.Moves().Moves[k];
    const TMoveRec& y = again.Moves().Moves[k];
    if (x.Row != y.Row || x.Col != y.Col || x.Button != y.Button) Fail("the saved game written back logs other moves");
  }

  // The verdict after the replay may have dotted the path; undo takes back moves
  // only, so the boards below are compared without dots.
  if (game.Moves().Count > 0) {
    if (!Open(again, SavedText(game, game.Moves().Count - 1), "again.txt")) Fail("the game without its last move is refused");
    game.UndoLastMove();
    ExpectSameBoard(game, again, false);
  }
  const std::string unplayed = SavedText(game, 0);
  while (game.Moves().Count > 0) game.UndoLastMove();
  if (!Open(again, unplayed, "again.txt")) Fail("the game without moves is refused");
  ExpectSameBoard(game, again, false);
  left = Digest(game);
  return 0;
}
