// Feeds arbitrary bytes to the problem text reader. Whatever it accepts must write
// back to a text that reads to the same board and game, and that text must be a
// fixed point of writing.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "files/ProblemText.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "problem text round trip: %s\n", what);
  std::abort();
}

// The writer draws the left frame of every cell line and the top frame thick
// whatever they hold, and derives corners from the edges; all else it keeps.
bool IsStoredEdge(int i, int j) {
  if ((i & 1) == 0 && (j & 1) == 0) return false;
  if ((i & 1) == 1 && j == 0) return false;
  if (i == 0) return false;
  return true;
}

bool SameStoredBoard(const TBoard& a, const TBoard& b) {
  if (a.RowCount != b.RowCount || a.ColCount != b.ColCount) return false;
  for (int i = 0; i <= 2 * a.RowCount; ++i) {
    for (int j = 0; j <= 2 * a.ColCount; ++j) {
      if ((i & 1) && (j & 1)) {
        if (a.Lattice(i, j).Mark != b.Lattice(i, j).Mark) return false;
      } else if (IsStoredEdge(i, j) && a.Lattice(i, j).Kind != b.Lattice(i, j).Kind) {
        return false;
      }
    }
  }
  return true;
}

bool SameGame(const std::optional<TSavedGame>& first, const std::optional<TSavedGame>& second) {
  if (!first || !second) return !first && !second;
  const TSavedGame& a = *first;
  const TSavedGame& b = *second;
  if (a.Seconds != b.Seconds || a.Moves.size() != b.Moves.size()) return false;
  for (std::size_t k = 0; k < a.Moves.size(); ++k) {
    if (a.Moves[k].Row != b.Moves[k].Row || a.Moves[k].Col != b.Moves[k].Col ||
        a.Moves[k].Button != b.Moves[k].Button) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto first = std::make_unique<TBoard>();
  static const auto second = std::make_unique<TBoard>();
  const TTextLines lines =
      TTextLines::FromText(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const bool withGame : {false, true}) {
    TProblemText<TBoard> parsed{*first};
    if (const auto error = ParseProblemText(lines, withGame, parsed)) {
      if (error->LineNumber < 1 || error->Reason.empty()) Fail("error without line or reason");
      if (static_cast<std::size_t>(error->LineNumber) > lines.Count() + 1) {
        Fail("error names a line past the end");
      }
      continue;
    }
    const std::string written = FormatProblemText({*first, parsed.Game});
    TProblemText<TBoard> again{*second};
    if (ParseProblemText(TTextLines::FromText(written), withGame, again)) {
      Fail("written text is refused");
    }
    if (!SameStoredBoard(*first, *second)) Fail("board differs after writing");
    if (!SameGame(parsed.Game, again.Game)) Fail("game differs after writing");
    if (FormatProblemText({*second, again.Game}) != written) Fail("writing is not a fixed point");
  }
  return 0;
}
