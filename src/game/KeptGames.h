#pragma once
// The games in progress that are kept for later: one journal per problem in the
// application's folder for them, the newest KeptGamesLimit of them. The game writes
// its own journal (Game.h); this is the folder as a list.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "board/Board.h"

inline constexpr std::size_t KeptGamesLimit = 20;

// One kept game as the list shows it.
struct TKeptGame {
  std::filesystem::path File;
  std::string ProblemName;  // empty for the built-in sample
  int Rows = 0;
  int Cols = 0;
  int32_t Seconds = 0;
  int MoveCount = 0;
  int64_t LastPlayed = 0;  // seconds since 1970, UTC: when its journal was last written
};

// The journal of the problem whose text (size line and drawing) this is: the same
// problem keeps the same journal, whichever file it was opened from.
std::filesystem::path KeptGameFile(const std::filesystem::path& folder, std::string_view problemText);

// Removes the oldest journals past the limit; `kept` always stays.
void PruneKeptGames(const std::filesystem::path& folder, const std::filesystem::path& kept);

// The kept games, newest first, at most KeptGamesLimit. Each one's board as it was
// left goes to `picture` as it is read. A journal that cannot be read is left out
// and named in `damaged` with its reason; it is not removed.
std::vector<TKeptGame> ListKeptGames(const std::filesystem::path& folder,
                                     const std::function<void(const TBoard&)>& picture,
                                     std::vector<std::string>& damaged);
