/*
 * Builds a generated problem's file name from its request and reads one back. Parsing requires the
 * fields in the fixed order prefix, rows, "x", cols, "-L", level, "-s", seed, with ".txt" ending
 * the name, and applies the same range limits as GeneratePuzzle.
 */
#include "engine/GeneratedName.h"

#include <charconv>

#include "board/Lattice.h"
#include "engine/Deduce.h"

namespace {

// Reads digits up to the end or to the stop character and moves past them.
template <class TNumber>
bool ReadNumber(std::string_view& text, TNumber& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars fails when no digits are read and on overflow, and either case rejects the name.
  if (error != std::errc() || end == text.data()) return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return true;
}

bool Skip(std::string_view& text, std::string_view expected) {
  if (!text.starts_with(expected)) return false;
  text.remove_prefix(expected.size());
  return true;
}

}  // namespace

std::string GeneratedFileName(const TGenerateRequest& request) {
  return "perolanth-" + std::to_string(request.Rows) + "x" + std::to_string(request.Cols) + "-L" +
         std::to_string(request.Level) + "-s" + std::to_string(request.Seed) + ".txt";
}

std::optional<TGenerateRequest> ParseGeneratedFileName(std::string_view name) {
  TGenerateRequest request;
  if (!Skip(name, "perolanth-") || !ReadNumber(name, request.Rows) || !Skip(name, "x") ||
      !ReadNumber(name, request.Cols) || !Skip(name, "-L") || !ReadNumber(name, request.Level) ||
      !Skip(name, "-s") || !ReadNumber(name, request.Seed) || name != ".txt") {
    return std::nullopt;
  }
  // from_chars accepts a minus sign for signed fields, so "perolanth--3x5…" reads Rows as -3 and
  // is rejected here.
  if (request.Rows < 1 || request.Cols < 1 || request.Rows > MaxBoardSize || request.Cols > MaxBoardSize ||
      request.Level < 1 || request.Level > MaxLevel) {
    return std::nullopt;
  }
  return request;
}
