// Feeds arbitrary bytes to the record book as its file, then looks problems up and
// records times, checking what must hold for any book: a lookup adds at most one
// line and nothing else, looking up again changes nothing, an update touches only
// the problem's line and is found again, a sorted book stays sorted, and the file
// on disk is the book in memory.

#include <fuzzer/FuzzedDataProvider.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "files/Cp932.h"
#include "files/RecordBook.h"
#include "files/SafeFile.h"

namespace {

#define CHECK(condition)                                                       \
  do {                                                                         \
    if (!(condition)) {                                                        \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                            \
    }                                                                          \
  } while (false)

// One folder for the whole run, in memory when the machine offers it, since every
// save syncs the file to disk.
class TFuzzFolder {
 public:
  TFuzzFolder() {
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / "perolanth-fuzz-XXXXXX").string();
    CHECK(::mkdtemp(pattern.data()) != nullptr);
    Path = pattern;
  }
  ~TFuzzFolder() { std::filesystem::remove_all(Path); }
  std::filesystem::path Path;
};

const std::filesystem::path& Folder() {
  static const TFuzzFolder folder;
  return folder.Path;
}

bool IsSorted(const std::vector<std::string>& lines) {
  const auto key = [](const std::string& line) {
    std::string k = line.substr(0, 20);
    k.resize(20, ' ');
    return k;
  };
  for (std::size_t k = 1; k < lines.size(); ++k) {
    if (std::memcmp(key(lines[k - 1]).data(), key(lines[k]).data(), 20) > 0) return false;
  }
  return true;
}

std::vector<std::string> Without(std::vector<std::string> lines, std::size_t index) {
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(index));
  return lines;
}

void CheckLookupAndUpdate(TRecordBook& book, const std::string& name, int32_t seconds) {
  const bool wasSorted = IsSorted(book.Lines.Lines);
  const std::vector<std::string> before = book.Lines.Lines;

  const int32_t found = book.FindRecord(name);
  const std::size_t index = book.RecordIndex;
  const std::vector<std::string> afterLookup = book.Lines.Lines;
  if (afterLookup.size() == before.size() + 1) {
    CHECK(found == NoRecordSeconds);
    CHECK(Without(afterLookup, index) == before);
  } else {
    CHECK(afterLookup == before);
  }
  CHECK(!wasSorted || IsSorted(afterLookup));

  CHECK(book.FindRecord(name) == found);
  CHECK(book.RecordIndex == index);
  CHECK(book.Lines.Lines == afterLookup);

  // A name that keeps no record has no line; its update changes nothing.
  const bool keepsRecord = index < afterLookup.size();
  book.UpdateRecord(Folder(), name, seconds, "2026/12/17");
  if (keepsRecord) {
    CHECK(ReadWholeFile(Folder() / RecordBookFileName) == book.Lines.ToText());
    CHECK(Without(book.Lines.Lines, index) == Without(afterLookup, index));
  } else {
    CHECK(book.Lines.Lines == afterLookup);
  }
  CHECK(!wasSorted || IsSorted(book.Lines.Lines));

  CHECK(book.FindRecord(name) == (keepsRecord && seconds < found ? seconds : found));
  CHECK(book.RecordIndex == index);
  CHECK(book.Lines.Count() == afterLookup.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const int32_t seconds = input.ConsumeIntegralInRange<int32_t>(0, 4000000);
  const uint16_t pick = input.ConsumeIntegral<uint16_t>();
  const std::string bytes = input.ConsumeRemainingBytesAsString();

  const std::filesystem::path file = Folder() / RecordBookFileName;
  WriteFileSafely(file, bytes);
  TRecordBook book;
  book.LoadRecords(Folder());
  CHECK(book.Lines.Lines == TTextLines::FromText(bytes).Lines);

  std::vector<std::string> names = {"Perolanth", "PerolanthVeryLongProblemName", "迷路の部屋",
                                    "あいうえおかきくけこさ", "", "a b"};
  if (book.Lines.Count() > 0) {
    // A name taken from a line of the book itself, to meet its own lines.
    const std::string& line = book.Lines.Line(pick % book.Lines.Count());
    names.push_back(Cp932ToUtf8(line.substr(0, (pick >> 8) % 40)));
  }
  for (const std::string& name : names) CheckLookupAndUpdate(book, name, seconds);
  return 0;
}
