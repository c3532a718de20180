#include <gtest/gtest.h>
#include <unistd.h>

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
