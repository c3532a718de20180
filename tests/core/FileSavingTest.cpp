// Saving keeps what it replaces: the name, the link, the permissions; and a name at
// the system's length limit saves like any other.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "TempFolder.h"
#include "files/SafeFile.h"
#include "base/UserError.h"

namespace fs = std::filesystem;

namespace {

// Gives each test the fresh folder Dir, plus two probes of what a save left there.
class FileSavingTest : public TTempFolder {
 protected:
  std::size_t EntriesInFolder() const {
    // Counts entries of every kind, so a leftover temporary file, or a link turned into a regular
    // file, changes the count.
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(Dir), fs::directory_iterator{}));
  }
  mode_t PermissionsOf(const fs::path& file) const {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0);
    // Keeps only the nine permission bits, so a regular file's 0100644 compares equal to 0644.
    return info.st_mode & 0777;
  }
};

TEST_F(FileSavingTest, NamesUpToTheLengthLimitAreSavedAndReopened) {
  for (const std::size_t length : {248u, 250u, 255u}) {
    SCOPED_TRACE(length);
    // Four characters go to ".txt", so at 255 the name is 251 P's plus the extension, 255 in all.
    const fs::path file = Dir / (std::string(length - 4, 'P') + ".txt");
    WriteFileSafely(file, "first\r\n");
    // The second save replaces an existing file of that length instead of creating one.
    WriteFileSafely(file, "second\r\n");
    EXPECT_EQ(ReadWholeFile(file), "second\r\n");
    fs::remove(file);
    EXPECT_EQ(EntriesInFolder(), 0u);  // no temporary file left behind
  }
}

TEST_F(FileSavingTest, SavingOverALinkWritesItsTarget) {
  fs::create_directory(Dir / "store");
  WriteFileSafely(Dir / "store" / "real.txt", "old\r\n");
  // A relative target resolves from the link's own folder, so this reaches Dir/store/real.txt.
  fs::create_symlink("store/real.txt", Dir / "relative.txt");
  fs::create_symlink(Dir / "relative.txt", Dir / "chain.txt");  // a link to a link
  fs::create_symlink("store/new.txt", Dir / "dangling.txt");
  struct TCase {
    const char* Link;
    fs::path Target;
  };
  const TCase cases[] = {
      {"relative.txt", Dir / "store" / "real.txt"},
      {"chain.txt", Dir / "store" / "real.txt"},
      {"dangling.txt", Dir / "store" / "new.txt"},  // the target is created
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Link);
    const std::string bytes = std::string("through ") + c.Link + "\r\n";
    WriteFileSafely(Dir / c.Link, bytes);
    EXPECT_TRUE(fs::is_symlink(Dir / c.Link));
    EXPECT_EQ(ReadWholeFile(c.Target), bytes);
  }
  // Dir holds store and the three links, and store holds real.txt plus the new.txt the dangling
  // link created: every link stayed a link and no extra file remains.
  EXPECT_EQ(EntriesInFolder(), 4u);
  EXPECT_EQ(std::distance(fs::directory_iterator(Dir / "store"), fs::directory_iterator{}), 2);
}

TEST_F(FileSavingTest, SavingKeepsThePermissionsOfTheReplacedFile) {
  // 0444 gives nobody write permission, yet the save must still succeed and leave the mode 0444.
  for (const mode_t permissions : {0600, 0640, 0444, 0755}) {
    SCOPED_TRACE(permissions);
    const fs::path file = Dir / "kept.txt";
    WriteFileSafely(file, "old");
    ASSERT_EQ(::chmod(file.c_str(), permissions), 0);
    WriteFileSafely(file, "new");
    EXPECT_EQ(PermissionsOf(file), permissions);
    EXPECT_EQ(ReadWholeFile(file), "new");
    fs::remove(file);
  }
}

TEST_F(FileSavingTest, ANewFileGetsTheUsualPermissions) {
  // umask returns the mask in force, which is put back after the two saves so later tests see it
  // unchanged.
  const mode_t mask = ::umask(022);
  WriteFileSafely(Dir / "new.txt", "x");
  ::umask(027);
  WriteFileSafely(Dir / "other.txt", "x");
  ::umask(mask);
  // A new file gets 0666 less the umask of the moment: 0666 & ~022 = 0644 and 0666 & ~027 = 0640.
  EXPECT_EQ(PermissionsOf(Dir / "new.txt"), 0644u);
  EXPECT_EQ(PermissionsOf(Dir / "other.txt"), 0640u);
}

TEST_F(FileSavingTest, WhatIsNotARegularFileIsNotReplaced) {
  const fs::path fifo = Dir / "pipe.txt";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  try {
    WriteFileSafely(fifo, "x");
    // Reached only when no exception was thrown.
    FAIL() << "a FIFO was replaced";
  } catch (const TUserError& e) {
    EXPECT_EQ(std::string(e.what()), "ファイル「" + fifo.string() + "」に書き込めません：普通のファイルではありません");
  }
  // The FIFO is still a FIFO and the only entry, so the refusal came before anything was written
  // into the folder.
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(EntriesInFolder(), 1u);
}

}  // namespace
