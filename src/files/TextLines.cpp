/*
 * Converts between raw text and a list of lines, and edits that list by index. Reading and writing
 * are not exact inverses, since every kind of line end comes back out as CR LF.
 */
#include "files/TextLines.h"

#include "base/RangeError.h"

TTextLines TTextLines::FromText(std::string_view text) {
  TTextLines result;
  std::string current;
  bool pending = false;  // text or a line end seen since the last line was closed
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char ch = text[k];
    if (ch == '\r' || ch == '\n') {
      result.Lines.push_back(std::move(current));
      current.clear();
      pending = false;
      // A CR followed at once by LF is one line end, so "a\r\nb" gives two lines, not three.
      if (ch == '\r' && k + 1 < text.size() && text[k + 1] == '\n') ++k;
    } else {
      current.push_back(ch);
      pending = true;
    }
  }
  // Only text left after the last line end adds a line: "a\n" gives one line, and "" gives none.
  if (pending) result.Lines.push_back(std::move(current));
  return result;
}

std::string TTextLines::ToText() const {
  std::string text;
  for (const std::string& line : Lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

const std::string& TTextLines::Line(std::size_t k) const {
  // Out-of-range reads get a shared static empty string, so the returned reference stays valid.
  static const std::string empty;
  return k < Lines.size() ? Lines[k] : empty;
}

void TTextLines::Insert(std::size_t k, std::string line) {
  // An index equal to Count() appends; anything larger throws.
  if (k > Lines.size()) ThrowRangeError("line index", static_cast<long long>(k));
  Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(k), std::move(line));
}

void TTextLines::Delete(std::size_t k) {
  if (k >= Lines.size()) ThrowRangeError("line index", static_cast<long long>(k));
  Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(k));
}
