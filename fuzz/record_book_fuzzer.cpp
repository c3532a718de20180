// Feeds arbitrary bytes to the record book as its file, then looks problems up and
// records times, checking what must hold for any book: a lookup adds at most one
// line and nothing else, looking up again changes nothing, an update merges the time
// into the book as the file holds it then, touches only the problem's line, writes
// only a better time and is found again, and a sorted book stays sorted. The file is
// kept in memory, so that the runs do not wait for the disk.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "MemoryFileStore.h"
#include "RecordOrder.h"
#include "files/Cp932.h"
#include "files/FileStore.h"
#include "files/RecordBook.h"

namespace {

#define CHECK(condition)                                                       \
  do {                                                                         \
    if (!(condition)) {                                                        \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                            \
    }                                                                          \
  } while (false)

// A folder that exists nowhere but in the store.
const std::filesystem::path Folder = "/perolanth-fuzz";
const std::filesystem::path BookFile = Folder / RecordBookFileName;

TMemoryFileStore& Store() {
  static TMemoryFileStore store;
  return store;
}

// The book as the file holds it now, apart from what the book under test keeps in memory.
TRecordBook BookInStore() {
  TRecordBook filed;
  filed.Files = &Store();
  filed.LoadRecords(Folder);
  return filed;
}

// Whether `longer` is `shorter` with one line inserted at `index`.
bool IsWithOneLineAt(const std::vector<std::string>& longer, std::size_t index,
                     const std::vector<std::string>& shorter) {
  if (longer.size() != shorter.size() + 1 || index >= longer.size()) return false;
  for (std::size_t k = 0; k < shorter.size(); ++k) {
    if (longer[k < index ? k : k + 1] != shorter[k]) return false;
  }
  return true;
}

// Whether the two books differ at most in the line at `index`.
bool SameApartFrom(const std::vector<std::string>& a, const std::vector<std::string>& b, std::size_t index) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (k != index && a[k] != b[k]) return false;
  }
  return true;
}

void CheckLookupAndUpdate(TRecordBook& book, const std::string& name, int32_t seconds) {
  const bool wasSorted = IsSortedByFirst20Bytes(book.Lines.Lines);
  const std::vector<std::string> before = book.Lines.Lines;

  const int32_t found = book.FindRecord(name);
  const std::size_t index = book.RecordIndex;
  const std::vector<std::string> afterLookup = book.Lines.Lines;
  if (afterLookup.size() == before.size() + 1) {
    CHECK(found == NoRecordSeconds);
    CHECK(IsWithOneLineAt(afterLookup, index, before));
  } else {
    CHECK(afterLookup == before);
  }
  CHECK(!wasSorted || IsSortedByFirst20Bytes(afterLookup));

  CHECK(book.FindRecord(name) == found);
  CHECK(book.RecordIndex == index);
  CHECK(book.Lines.Lines == afterLookup);

  // A name that keeps no record has no line; its update changes nothing.
  const bool keepsRecord = index < afterLookup.size();
  const std::string fileBefore = Store().Files[BookFile];
  TRecordBook filed = BookInStore();
  const int32_t recorded = filed.FindRecord(name);
  const std::size_t filedIndex = filed.RecordIndex;
  const bool wasFileSorted = IsSortedByFirst20Bytes(TTextLines::FromText(fileBefore).Lines);
  const int32_t kept = book.UpdateRecord(Folder, name, seconds, "2026/12/17");
  CHECK(Store().Files.size() == 1);
  if (keepsRecord && seconds < recorded) {
    CHECK(kept == seconds);
    CHECK(Store().Files[BookFile] == book.Lines.ToText());
    CHECK(SameApartFrom(book.Lines.Lines, filed.Lines.Lines, filedIndex));
    CHECK(!wasFileSorted || IsSortedByFirst20Bytes(book.Lines.Lines));
  } else {
    CHECK(kept == (keepsRecord ? recorded : seconds));
    CHECK(Store().Files[BookFile] == fileBefore);
  }
  CHECK(book.FindRecord(name) == (keepsRecord ? std::min(seconds, recorded) : found));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const int32_t seconds = input.ConsumeIntegralInRange<int32_t>(0, 4000000);
  const uint16_t pick = input.ConsumeIntegral<uint16_t>();
  // Which two of the names below meet this book, one after the other (an index past
  // the list skips): a run looks up two rather than all, which keeps the runs short
  // and lets the fuzzer choose the pairs.
  const uint8_t chosen = input.ConsumeIntegral<uint8_t>();
  const std::string bytes = input.ConsumeRemainingBytesAsString();

  Store().Files = {{BookFile, bytes}};
  TRecordBook book;
  book.Files = &Store();
  book.LoadRecords(Folder);
  CHECK(book.Lines.Lines == TTextLines::FromText(bytes).Lines);

  static const std::vector<std::string> names = {"Perolanth", "PerolanthVeryLongProblemName", "迷路の部屋",
                                                 "あいうえおかきくけこさ", "", "a b"};
  for (const std::size_t k : {chosen % 8u, chosen / 8u % 8u}) {
    if (k < names.size()) {
      CheckLookupAndUpdate(book, names[k], seconds);
    } else if (k == names.size() && book.Lines.Count() > 0) {
      // A name taken from a line of the book itself, to meet its own lines.
      const std::string& line = book.Lines.Line(pick % book.Lines.Count());
      CheckLookupAndUpdate(book, Cp932ToUtf8(line.substr(0, (pick >> 8) % 40)), seconds);
    }
  }
  return 0;
}
