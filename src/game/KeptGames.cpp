/*
 * Manages the folder of kept journals. KeptGameFile names a problem's journal from a 64-bit hash
 * of its text. JournalsByAge orders the folder's journals newest first, and both pruning and
 * listing use that order. PruneKeptGames always spares the current journal. ListKeptGames replays
 * each journal on one silent game, stops at KeptGamesLimit and reports unreadable journals instead
 * of failing.
 */
#include "game/KeptGames.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <system_error>

#include "files/GameJournal.h"
#include "game/Game.h"
#include "game/SilentView.h"

namespace {

constexpr std::string_view JournalExtension = ".journal";

struct TJournalAge {
  std::filesystem::path File;
  std::filesystem::file_time_type Written;
};

// The folder's journals, newest first; a folder that is missing or unreadable has none.
std::vector<TJournalAge> JournalsByAge(const std::filesystem::path& folder) {
  std::vector<TJournalAge> journals;
  std::error_code error;
  // The error_code overloads mean a missing folder yields no entries, and an entry whose type or
  // write time cannot be read is skipped rather than thrown.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() != JournalExtension || !entry.is_regular_file(error)) continue;
    const std::filesystem::file_time_type written = entry.last_write_time(error);
    if (!error) journals.push_back({entry.path(), written});
  }
  std::sort(journals.begin(), journals.end(), [](const TJournalAge& a, const TJournalAge& b) {
    // Equal write times fall back to path order, so the listing is the same on every run.
    return a.Written != b.Written ? a.Written > b.Written : a.File < b.File;
  });
  return journals;
}

}  // namespace

std::filesystem::path KeptGameFile(const std::filesystem::path& folder, std::string_view problemText) {
  uint64_t hash = 14695981039346656037ull;
  for (const char byte : problemText) {
    hash ^= static_cast<uint8_t>(byte);
    hash *= 1099511628211ull;
  }
  // Holds 16 hex digits plus the terminating null.
  char name[17];
  std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(hash));
  return folder / (std::string(name) + std::string(JournalExtension));
}

void PruneKeptGames(const std::filesystem::path& folder, const std::filesystem::path& kept) {
  // With KeptGamesLimit 20, the kept journal and the 19 newest others stay; the 20th other on
  // reaches 21 and is removed, and failed removals are ignored.
  std::size_t count = 1;  // the kept one
  for (const TJournalAge& journal : JournalsByAge(folder)) {
    if (journal.File == kept) continue;
    std::error_code error;
    if (++count > KeptGamesLimit) std::filesystem::remove(journal.File, error);
  }
}

std::vector<TKeptGame> ListKeptGames(const std::filesystem::path& folder,
                                     const std::function<void(const TBoard&)>& picture,
                                     std::vector<std::string>& damaged) {
  std::vector<TKeptGame> games;
  // Each game is played again, unseen and unjudged, on a game of its own.
  TSilentView silent(false);
  TSystemClock clock;
  TGame replay(silent, clock);
  for (const TJournalAge& journal : JournalsByAge(folder)) {
    if (games.size() == KeptGamesLimit) break;
    try {
      const TJournal read = ReadJournal(journal.File);
      // The same replay game is reused for every journal.
      replay.ShowKeptGame(read, journal.File);
      const TBoard& board = replay.Board();
      // Converts the file clock to the system clock so LastPlayed counts seconds since the epoch.
      const auto written = std::chrono::file_clock::to_sys(journal.Written);
      games.push_back(TKeptGame{journal.File, read.Header.ProblemName, board.RowCount, board.ColCount,
                                replay.Times().ElapsedSeconds, replay.Moves().Count,
                                std::chrono::duration_cast<std::chrono::seconds>(written.time_since_epoch()).count()});
      picture(board);
    } catch (const std::exception& failure) {
      // A bad journal is named with its reason and the listing goes on.
      damaged.push_back(failure.what());
    }
  }
  return games;
}
