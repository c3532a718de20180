/*
 * Escapes control bytes in text that is about to be printed, copying every other byte as it comes.
 */
#include "cli/TerminalText.h"

#include <cstdio>

namespace {

constexpr unsigned char Delete = 0x7F;
// UTF-8 of U+0080 to U+009F: C2 followed by 80 to 9F.
constexpr unsigned char C1Lead = 0xC2;
constexpr unsigned char C1Last = 0x9F;

}  // namespace

std::string TerminalText(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  char escape[8];
  for (std::size_t k = 0; k < text.size(); ++k) {
    const auto byte = static_cast<unsigned char>(text[k]);
    // For example, ESC (0x1b) becomes the four characters \x1b.
    if (byte < 0x20 || byte == Delete) {
      std::snprintf(escape, sizeof escape, "\\x%02x", byte);
      shown += escape;
    } else if (byte == C1Lead && k + 1 < text.size() && static_cast<unsigned char>(text[k + 1]) >= 0x80 &&
               static_cast<unsigned char>(text[k + 1]) <= C1Last) {
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(text[++k]));
      shown += escape;
    } else {
      shown += text[k];
    }
  }
  return shown;
}
