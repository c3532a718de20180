#pragma once
// Text held as a list of lines, the way the window's hidden text boxes hold the
// problem text and the record book: a line asked for past the end reads as empty.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class TTextLines {
 public:
  TTextLines() = default;
  explicit TTextLines(std::vector<std::string> lines) : Lines(std::move(lines)) {}

  // Splits at CR LF, a lone CR or a lone LF. Text after the last line end is a
  // line of its own; a final line end adds no empty line.
  static TTextLines FromText(std::string_view text);
  // Every line followed by CR LF.
  std::string ToText() const;

  std::size_t Count() const { return Lines.size(); }
  const std::string& Line(std::size_t k) const;
  void Insert(std::size_t k, std::string line);
  void Delete(std::size_t k);

  std::vector<std::string> Lines;
};
