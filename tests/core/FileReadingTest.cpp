// Reading files for Open and for the record book: only regular files of a sane size
// are read, and every refusal names the file and the reason in Japanese.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "TempFolder.h"
#include "files/RecordBook.h"
#include "files/SafeFile.h"
#include "base/UserError.h"

namespace fs = std::filesystem;

namespace {

// A reader that blocks on a FIFO would hang the test for ever; after a few seconds
// this opens the FIFO for writing, so such a reader gets an empty text instead and
// the test fails on what it read.
class TFifoUnblocker {
 public:
  explicit TFifoUnblocker(fs::path fifo)
      : Thread([this, fifo = std::move(fifo)] {
          const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
          while (!Done && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
          }
          while (!Done) {
            const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
          }
        }) {}
  ~TFifoUnblocker() {
    Done = true;
    Thread.join();
  }

 private:
  std::atomic<bool> Done{false};
  std::thread Thread;
};

std::string MessageOfReading(const fs::path& file) {
  try {
    const std::string text = ReadWholeFile(file);
    return "read " + std::to_string(text.size()) + " bytes";
  } catch (const TUserError& e) {
    return e.what();
  }
}

class FileReadingTest : public TTempFolder {
 protected:
  fs::path MakeFifo(const char* name) const {
    const fs::path fifo = Dir / name;
    EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    return fifo;
  }
  fs::path MakeSparse(const char* name, std::size_t size) const {
    const fs::path file = Dir / name;
    WriteFileSafely(file, "");
    fs::resize_file(file, size);
    return file;
  }
};

TEST_F(FileReadingTest, RefusesWhatIsNotARegularFileOfASaneSize) {
  const fs::path fifo = MakeFifo("pipe.txt");
  const TFifoUnblocker unblocker(fifo);
  fs::create_directory(Dir / "folder.txt");
  fs::create_symlink(Dir / "gone.txt", Dir / "dangling.txt");
  const fs::path large = MakeSparse("large.txt", MaxTextFileBytes + 1);
  const std::string limit = "は大きすぎます：読めるのは 4 MB（4194304 バイト）までです";
  struct TCase {
    fs::path File;
    std::string Expected;  // after "ファイル「name」"
  };
  const TCase cases[] = {
      {fifo, "は名前付きパイプです：読めるのは普通のファイルだけです"},
      {Dir / "folder.txt", "はフォルダです：読めるのは普通のファイルだけです"},
      {Dir / "dangling.txt", "を開けません：リンク先のファイルがありません"},
      {Dir / "missing.txt", "を開けません：ファイルかフォルダがありません"},
      {"/dev/zero", "はデバイスです：読めるのは普通のファイルだけです"},
      {large, limit},
      // A regular file whose read fails with EIO, as a failing disk's would.
      {"/proc/self/mem", "を最後まで読めませんでした：入出力エラーが起きました"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.File.string());
    EXPECT_EQ(MessageOfReading(c.File), "ファイル「" + c.File.string() + "」" + c.Expected);
  }
}

TEST_F(FileReadingTest, ReadsAFileOfTheLimitAndThroughALink) {
  const fs::path full = MakeSparse("full.txt", MaxTextFileBytes);
  EXPECT_EQ(ReadWholeFile(full).size(), MaxTextFileBytes);
  WriteFileSafely(Dir / "real.txt", "  2  2\r\n");
  fs::create_symlink("real.txt", Dir / "link.txt");
  EXPECT_EQ(ReadWholeFile(Dir / "link.txt"), "  2  2\r\n");
}

TEST_F(FileReadingTest, APseudoFileOfSizeZeroReadsWhole) {
  // Files of /proc report size 0 whatever they hold.
  EXPECT_NE(ReadWholeFile("/proc/self/status").find("Name:"), std::string::npos);
}

TEST_F(FileReadingTest, TheRecordBookIsReadTheSameWay) {
  const fs::path fifo = MakeFifo("RecPerolanth.txt");
  const TFifoUnblocker unblocker(fifo);
  TRecordBook book;
  book.Lines.Lines = {"kept"};
  try {
    book.LoadRecords(Dir);
    FAIL() << "a FIFO was loaded as the record book";
  } catch (const TUserError& e) {
    EXPECT_EQ(std::string(e.what()),
              "ファイル「" + fifo.string() + "」は名前付きパイプです：読めるのは普通のファイルだけです");
  }
  EXPECT_EQ(book.Lines.Lines, std::vector<std::string>{"kept"});
  fs::remove(fifo);

  MakeSparse("RecPerolanth.txt", MaxTextFileBytes + 1);
  EXPECT_THROW(book.LoadRecords(Dir), TUserError);
  EXPECT_EQ(book.Lines.Lines, std::vector<std::string>{"kept"});
}

}  // namespace
