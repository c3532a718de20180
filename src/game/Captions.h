#pragma once
// The texts the game shows about time and the problem: the time panel's caption and
// the window's title.

#include <cstdint>
#include <string>

inline constexpr const char* ProgramTitle = "Quorbelパズル　Perolanth";

// "%Nd分%2d秒" of whole seconds, the minutes minuteWidth wide (4 in the time panel).
std::string FormatTime(int32_t seconds, int minuteWidth = 4);

// The program's title followed by the problem's name and its best time.
std::string WindowTitle(const std::string& problemName, int32_t bestSeconds);
