#pragma once
// The problems of the collection as 問題集 lists them: each with what its file name
// tells (size, level) and the player's best time from the record book in the
// player's folder.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Generator.h"

struct TCollectedProblem {
  std::filesystem::path File;
  std::string Name;  // the problem's name, as the record book knows it
  TGenerateRequest Request;
  int32_t BestSeconds = 0;  // NoRecordSeconds when never solved

  bool Solved() const;
};

// The collection as listed, and why it shows no best times when the player's record
// book cannot be read (a folder or an oversized file at its name); the list is
// shown all the same.
struct TCollection {
  std::vector<TCollectedProblem> Problems;
  std::string RecordsRefusal;  // empty when the book was read or there is none
};

// The generated problems in the collection folder, smallest size first, then by
// level and seed; other files are left out. The record book is only read.
TCollection ReadCollection(const std::filesystem::path& collection, const std::filesystem::path& playerFolder);
