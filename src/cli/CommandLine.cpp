#include "cli/CommandLine.h"

#include <charconv>
#include <cstdio>

std::optional<int64_t> ParseWholeNumber(std::string_view text, int64_t low, int64_t high) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
  return value;
}

void ReportBadArgument(std::string_view program, const std::string& message) {
  std::fprintf(stderr, "%.*s: %s\n（使い方は %.*s --help で表示します）\n", static_cast<int>(program.size()),
               program.data(), message.c_str(), static_cast<int>(program.size()), program.data());
}
