/*
 * Builds the text of one 続きから row from a kept game, putting 組み込みの例題 in place of an empty problem
 * name, and gives the line shown when no games are kept.
 */
#include "presentation/KeptGameTexts.h"

#include <ctime>

#include "game/Captions.h"
#include "presentation/MakingTexts.h"

namespace {

// Formats seconds since 1970 as local time in year/month/day hour:minute form; a four-digit year
// gives 16 characters, well inside the 32-byte buffer.
std::string LocalTimeText(int64_t secondsSince1970) {
  const std::time_t when = static_cast<std::time_t>(secondsSince1970);
  std::tm local{};
  localtime_r(&when, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y/%m/%d %H:%M", &local);
  return text;
}

}  // namespace

std::string KeptGameRowText(const TKeptGame& game) {
  const std::string name = game.ProblemName.empty() ? "組み込みの例題" : game.ProblemName;
  return name + "\n" + SizeText(game.Rows, game.Cols) + "　" + FormatTime(game.Seconds, 1) + "　" +
         std::to_string(game.MoveCount) + " 手\n" + LocalTimeText(game.LastPlayed);
}

const char* NoKeptGamesText() { return "中断したゲームはありません"; }
