#pragma once
// The record book of best times, "RecPerolanth.txt": one fixed-width line per
// problem, sorted by name. Lines are kept as CP932 bytes, since the field widths
// count bytes of that code page.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "files/FileStore.h"
#include "files/TextLines.h"

constexpr int32_t NoRecordSeconds = 3600000;  // 1000 hours: the book holds no time
inline constexpr const char* RecordBookFileName = "RecPerolanth.txt";

class TRecordBook {
 public:
  TTextLines Lines;          // the book in memory, CP932 bytes
  std::string FileName;      // empty until the book is first loaded
  std::size_t RecordIndex = 0;  // the current problem's line
  // The folder whose book is in memory; meaningful once FileName is set.
  std::filesystem::path Folder;
  // Where the book's file is read and written.
  TFileStore* Files = &DiskFiles();

  // Looks the problem (UTF-8 name) up; returns its best time, or adds a line for
  // it in sorted position and returns NoRecordSeconds. Sets RecordIndex.
  // A problem with an empty name keeps no record: nothing is added.
  int32_t FindRecord(const std::string& problemName);
  // Replaces the book with the file in the folder, or creates the file from the
  // lines in memory when there is none.
  void LoadRecords(const std::filesystem::path& folder);
  // A finished game's time, kept when it beats the book. Under the folder's update
  // lock the folder's book is read again, so that every other line is what the file
  // holds now, whatever other windows recorded since this one read it; only when the
  // time beats the problem's time there is its line rewritten, `onNewBest` called
  // (it writes the answer file: a process killed before the book is saved leaves at
  // worst an answer without its time, never a time nobody can replay) and the whole
  // book saved. Returns the problem's best time afterwards: `seconds`, or the better
  // one the book holds. When saving fails the book in memory keeps the new line.
  // A problem with an empty name keeps no record: its every time is a new best.
  int32_t UpdateRecord(const std::filesystem::path& folder, const std::string& problemName, int32_t seconds,
                       const std::string& date, const std::function<void()>& onNewBest = {});

 private:
  // Reads the folder's book into memory when the file exists; returns whether it did.
  bool ReadBookOf(const std::filesystem::path& folder);
  // The line of the problem (CP932 name without padding), added when there is none.
  std::size_t FindOrAddLine(const std::string& key);
  std::size_t SortedPosition(const std::string& key) const;
};

// The problem's name from a file name: the part after the last folder separator
// ("/" or "\"), cut at the first "_" and then at the first ".".
std::string DeriveProblemName(const std::string& fileName);
