#pragma once
// A fresh empty folder for each test, removed afterwards, with helpers to put a
// book file there and read it back.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "files/SafeFile.h"

class TRecordBookTempFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "perolanth-records-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    Dir = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(Dir); }

  std::filesystem::path BookFile() const { return Dir / "RecPerolanth.txt"; }
  void WriteBook(const std::string& bytes) const { WriteFileSafely(BookFile(), bytes); }
  std::string ReadBook() const { return ReadWholeFile(BookFile()); }

  std::filesystem::path Dir;
};
