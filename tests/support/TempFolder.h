#pragma once
// A fresh empty folder for each test, removed afterwards, with helpers to put a
// record book or another file there and read it back.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "files/SafeFile.h"

class TTempFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "perolanth-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    Dir = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(Dir); }

  std::filesystem::path BookFile() const { return Dir / "RecPerolanth.txt"; }
  void WriteBook(const std::string& bytes) const { WriteFileSafely(BookFile(), bytes); }
  std::string ReadBook() const { return ReadWholeFile(BookFile()); }
  // Writes the bytes into a file of the folder; returns its path.
  std::filesystem::path WriteFile(const std::string& name, const std::string& bytes) const {
    WriteFileSafely(Dir / name, bytes);
    return Dir / name;
  }

  std::filesystem::path Dir;
};
