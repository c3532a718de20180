#include "cli/SavedGame.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/BoardAdapter.h"
#include "files/FileNames.h"
#include "game/Clock.h"
#include "game/Game.h"
#include "game/SilentView.h"

namespace {

// The game keeps a record book beside every problem it opens and makes one where
// there is none: the replay opens a copy in a folder of its own, removed afterwards,
// so that asking for a hint leaves the player's folder as it was.
class TScratchFolder {
 public:
  TScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "perolanth-hint-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("一時フォルダを作れませんでした");
    Path = pattern;
  }
  ~TScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(Path, ignored);
  }
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;

  std::filesystem::path Path;
};

}  // namespace

TSavedPainting ReadSavedPainting(const std::filesystem::path& file) {
  const TScratchFolder scratch;
  const std::filesystem::path copy = scratch.Path / file.filename();
  std::filesystem::copy_file(file, copy);
  // The replay happens off screen: a question would be answered no, keeping every file.
  TSilentView view(false);
  const TSystemClock clock;
  auto game = std::make_unique<TGame>(view, clock);
  try {
    game->OpenProblem(copy, true);
  } catch (const std::exception& error) {
    // The refusal names the file the user gave, not the copy.
    std::string message = error.what();
    const std::string copied = ShownFileName(copy);
    if (const std::size_t at = message.find(copied); at != std::string::npos) message.replace(at, copied.size(), ShownFileName(file));
    throw std::runtime_error(message);
  }
  // The analysis renumbers the rooms of its copy the way the game numbered them.
  auto analysed = std::make_unique<TBoard>(game->Board());
  TSavedPainting saved;
  saved.Puzzle = ReadPuzzle(*analysed);
  saved.Painting = ReadPainting(game->Board(), saved.Puzzle);
  return saved;
}
