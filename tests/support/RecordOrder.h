#pragma once
// The order the record book keeps its lines in: by their first 20 bytes, a shorter
// line filled with blanks, compared as unsigned bytes.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

inline bool SortsAfter(std::string_view a, std::string_view b) {
  for (std::size_t k = 0; k < 20; ++k) {
    const auto x = static_cast<unsigned char>(k < a.size() ? a[k] : ' ');
    const auto y = static_cast<unsigned char>(k < b.size() ? b[k] : ' ');
    if (x != y) return x > y;
  }
  return false;
}

inline bool IsSortedByFirst20Bytes(const std::vector<std::string>& lines) {
  for (std::size_t k = 1; k < lines.size(); ++k) {
    if (SortsAfter(lines[k - 1], lines[k])) return false;
  }
  return true;
}
