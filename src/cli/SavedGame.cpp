#include "cli/SavedGame.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

#include "base/UserError.h"
#include "engine/BoardAdapter.h"
#include "files/FileNames.h"
#include "files/SafeFile.h"
#include "files/SystemReason.h"
#include "game/Clock.h"
#include "game/Game.h"
#include "game/SilentView.h"

namespace {

// The game keeps a record book beside every problem it opens and makes one where
// there is none: the replay opens a copy in a folder of its own, removed afterwards,
// so that asking for a hint leaves the player's folder as it was. What goes wrong
// there is the scratch folder's fault, and is said so, never the saved game's.
class TScratchFolder {
 public:
  TScratchFolder() {
    const char* base = std::getenv("TMPDIR");
    const std::filesystem::path parent = base != nullptr && *base != '\0' ? base : "/tmp";
    std::string pattern = (parent / "perolanth-hint-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      throw TUserError("作業用の一時フォルダを「" + ShownFileName(parent) + "」に作れません：" + SystemReason(errno));
    }
    Path = pattern;
  }
  ~TScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(Path, ignored);
  }
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;

  // Puts the bytes into a new file of the folder; returns its path.
  std::filesystem::path Copy(const std::filesystem::path& name, const std::string& bytes) const {
    const std::filesystem::path copy = Path / name;
    std::FILE* out = std::fopen(copy.c_str(), "wbx");
    const bool written = out != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() &&
                         std::fflush(out) == 0;
    const int error = errno;
    if (out != nullptr && std::fclose(out) != 0 && written) Fail(errno);
    if (!written) Fail(error);
    return copy;
  }

  std::filesystem::path Path;

 private:
  [[noreturn]] void Fail(int error) const {
    throw TUserError("作業用の一時フォルダ「" + ShownFileName(Path) + "」に書き込めません：" + SystemReason(error));
  }
};

}  // namespace

TSavedPainting ReadSavedPainting(const std::filesystem::path& file) {
  // Read as every problem file is, with the same reasons for what cannot be.
  const std::string text = ReadWholeFile(file);
  const TScratchFolder scratch;
  const std::filesystem::path copy = scratch.Copy(file.filename(), text);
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
  TSavedPainting saved;
  saved.Puzzle = ReadPuzzle(game->Board());
  saved.Painting = ReadPainting(game->Board(), saved.Puzzle);
  return saved;
}
