#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <ctime>

#include <filesystem>

#include "files/SafeFile.h"
#include "base/UserError.h"

namespace fs = std::filesystem;

namespace {

class SafeFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Dir = fs::temp_directory_path() / ("perolanth-safefile-" + std::to_string(::getpid()));
    fs::create_directories(Dir);
  }
  void TearDown() override {
    fs::permissions(Dir, fs::perms::owner_all);
    fs::remove_all(Dir);
  }
  fs::path Dir;
};

TEST_F(SafeFileTest, ReplacesContentAndLeavesNoTemporaryFile) {
  const fs::path file = Dir / "a.txt";
  WriteFileSafely(file, "old\r\n");
  WriteFileSafely(file, "new\r\n");
  EXPECT_EQ(ReadWholeFile(file), "new\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(Dir), fs::directory_iterator{}), 1);
}

TEST_F(SafeFileTest, FailedWriteLeavesNoTemporaryFileAndNamesTheTarget) {
  // A folder standing where the file should go makes the final rename fail for
  // every user, root included.
  const fs::path target = Dir / "taken.txt";
  fs::create_directories(target / "inside");
  try {
    WriteFileSafely(target, "new");
    FAIL() << "write over a folder succeeded";
  } catch (const TUserError& e) {
    EXPECT_NE(std::string(e.what()).find("taken.txt"), std::string::npos);
  }
  EXPECT_TRUE(fs::is_directory(target / "inside"));
  EXPECT_EQ(std::distance(fs::directory_iterator(Dir), fs::directory_iterator{}), 1);
}

// What a killed save left behind goes at the next save in the folder, once it is a
// minute old; anything else of a like name stays.
TEST_F(SafeFileTest, StaleTemporariesOfOurOwnPatternAreRemovedByTheNextSave) {
  const auto twoMinutesAgo = fs::file_time_type::clock::now() - std::chrono::minutes(2);
  struct TEntry {
    const char* Name;
    bool Old;
    bool Stays;
  };
  const TEntry entries[] = {
      {".perolanth-abcd1234", true, false},
      {".perolanth-0z9y8x7w", true, false},
      {".perolanth-fresh123", false, true},  // a save may be writing it now
      {".perolanth-abc123", true, true},     // too short for ours
      {".perolanth-abcd12345", true, true},  // too long
      {".perolanth-ABCD1234", true, true},   // letters we never use
      {"perolanth-abcd1234", true, true},    // no dot
      {".perolanth-abcd1234.txt", true, true},
  };
  for (const TEntry& entry : entries) WriteFileSafely(Dir / entry.Name, "left");
  for (const TEntry& entry : entries) {
    if (entry.Old) fs::last_write_time(Dir / entry.Name, twoMinutesAgo);
  }
  fs::create_directory(Dir / ".perolanth-folder00");
  fs::last_write_time(Dir / ".perolanth-folder00", twoMinutesAgo);
  fs::create_symlink("a.txt", Dir / ".perolanth-link0000");
  const timespec old[2] = {{::time(nullptr) - 120, 0}, {::time(nullptr) - 120, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, (Dir / ".perolanth-link0000").c_str(), old, AT_SYMLINK_NOFOLLOW), 0);

  WriteFileSafely(Dir / "a.txt", "new");
  for (const TEntry& entry : entries) EXPECT_EQ(fs::exists(Dir / entry.Name), entry.Stays) << entry.Name;
  EXPECT_TRUE(fs::is_directory(Dir / ".perolanth-folder00"));
  EXPECT_TRUE(fs::is_symlink(Dir / ".perolanth-link0000"));
  EXPECT_EQ(ReadWholeFile(Dir / "a.txt"), "new");
}

TEST_F(SafeFileTest, MissingFolderIsReported) {
  EXPECT_THROW(WriteFileSafely(Dir / "missing" / "a.txt", "x"), TUserError);
}

TEST_F(SafeFileTest, ReadingAMissingFileIsRefusedWithItsName) {
  try {
    ReadWholeFile(Dir / "none.txt");
    FAIL() << "reading a missing file succeeded";
  } catch (const TUserError& e) {
    EXPECT_NE(std::string(e.what()).find("none.txt"), std::string::npos);
  }
}

}  // namespace
