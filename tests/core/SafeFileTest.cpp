#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>
#include <vector>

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
// minute old and no writer holds its lock; anything else of a like name stays.
TEST_F(SafeFileTest, StaleTemporariesOfOurOwnPatternAreRemovedByTheNextSave) {
  const auto twoMinutesAgo = fs::file_time_type::clock::now() - std::chrono::minutes(2);
  struct TEntry {
    const char* Name;
    bool Old;
    bool Held;
    bool Stays;
  };
  const TEntry entries[] = {
      {".perolanth-abcd1234", true, false, false},
      {".perolanth-0z9y8x7w", true, false, false},
      {".perolanth-fresh123", false, false, true},  // a save may be writing it now
      {".perolanth-held0000", true, true, true},    // a save stopped for minutes, alive
      {".perolanth-abc123", true, false, true},     // too short for ours
      {".perolanth-abcd12345", true, false, true},  // too long
      {".perolanth-ABCD1234", true, false, true},   // letters we never use
      {"perolanth-abcd1234", true, false, true},    // no dot
      {".perolanth-abcd1234.txt", true, false, true},
  };
  std::vector<int> holders;
  for (const TEntry& entry : entries) WriteFileSafely(Dir / entry.Name, "left");
  for (const TEntry& entry : entries) {
    if (entry.Old) fs::last_write_time(Dir / entry.Name, twoMinutesAgo);
    if (!entry.Held) continue;
    holders.push_back(::open((Dir / entry.Name).c_str(), O_WRONLY | O_CLOEXEC));
    ASSERT_EQ(::flock(holders.back(), LOCK_EX | LOCK_NB), 0);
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

  // Once its writer lets go, a held one is as stale as the others.
  for (const int fd : holders) ::close(fd);
  WriteFileSafely(Dir / "a.txt", "newer");
  EXPECT_FALSE(fs::exists(Dir / ".perolanth-held0000"));
}

// Of writers racing for one name that none may replace, exactly one places its
// bytes; the others are told something is there, and no temporary is left.
TEST_F(SafeFileTest, ANewFileIsWrittenByExactlyOneOfRacingWriters) {
  constexpr int Writers = 8;
  constexpr int Rounds = 50;
  for (int round = 0; round < Rounds; ++round) {
    const fs::path file = Dir / ("new" + std::to_string(round) + ".txt");
    std::atomic<bool> go{false};
    std::vector<char> won(Writers, 0);
    std::vector<std::thread> writers;
    for (int k = 0; k < Writers; ++k) {
      writers.emplace_back([&, k] {
        while (!go) std::this_thread::yield();
        won[static_cast<std::size_t>(k)] = WriteNewFileSafely(file, "writer " + std::to_string(k));
      });
    }
    go = true;
    for (std::thread& writer : writers) writer.join();
    const auto winner = std::find(won.begin(), won.end(), 1);
    ASSERT_EQ(std::count(won.begin(), won.end(), 1), 1) << "round " << round;
    EXPECT_EQ(ReadWholeFile(file), "writer " + std::to_string(winner - won.begin()));
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(Dir), fs::directory_iterator{}), Rounds);
}

TEST_F(SafeFileTest, ANewFileReplacesNothingThatLiesAtItsName) {
  fs::create_directory(Dir / "folder");
  fs::create_symlink("nowhere", Dir / "dangling");
  WriteFileSafely(Dir / "file", "old");
  for (const char* name : {"folder", "dangling", "file"}) {
    EXPECT_FALSE(WriteNewFileSafely(Dir / name, "new")) << name;
  }
  EXPECT_EQ(ReadWholeFile(Dir / "file"), "old");
  EXPECT_TRUE(fs::is_symlink(Dir / "dangling"));
  EXPECT_EQ(std::distance(fs::directory_iterator(Dir), fs::directory_iterator{}), 3);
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
