/*
 * Formats times as minutes and seconds, and builds the window title from them.
 */
#include "game/Captions.h"

#include <cstdio>

std::string FormatTime(int32_t seconds, int minuteWidth) {
  char text[64];
  // For example, 125 seconds at width 4 gives "   2分 5秒".
  std::snprintf(text, sizeof text, "%*d分%2d秒", minuteWidth, static_cast<int>(seconds / 60),
                static_cast<int>(seconds % 60));
  return text;
}

std::string WindowTitle(const std::string& problemName, int32_t bestSeconds) {
  return std::string(ProgramTitle) + "　　　" + problemName + FormatTime(bestSeconds, 10);
}
