#pragma once
// What both command-line programs share: reading numbers from arguments and refusing
// bad ones with a clear message and exit code 2.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

constexpr int ExitRefused = 2;

// A whole decimal number in [low, high], or nothing.
std::optional<int64_t> ParseWholeNumber(std::string_view text, int64_t low, int64_t high);

// Prints "program: message" and the pointer to --help on stderr.
void ReportBadArgument(std::string_view program, const std::string& message);
