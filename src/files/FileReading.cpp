#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "files/FileDescriptor.h"
#include "files/FileNames.h"
#include "files/SafeFile.h"
#include "files/SystemReason.h"
#include "base/UserError.h"

namespace {

std::string Named(const std::filesystem::path& file) { return "ファイル「" + ShownFileName(file) + "」"; }

[[noreturn]] void FailOpen(const std::filesystem::path& file, int error) {
  struct stat link {};
  // A link whose target is gone would otherwise read as a plain missing file.
  if (error == ENOENT && ::lstat(file.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    throw TUserError(Named(file) + "を開けません：リンク先のファイルがありません");
  }
  throw TUserError(Named(file) + "を開けません：" + SystemReason(error));
}

[[noreturn]] void FailRead(const std::filesystem::path& file, int error) {
  throw TUserError(Named(file) + "を最後まで読めませんでした：" + SystemReason(error));
}

[[noreturn]] void RefuseSize(const std::filesystem::path& file) {
  const std::size_t megabytes = MaxTextFileBytes / (1024 * 1024);
  throw TUserError(Named(file) + "は大きすぎます：読めるのは " + std::to_string(megabytes) + " MB（" +
                   std::to_string(MaxTextFileBytes) + " バイト）までです");
}

const char* KindName(mode_t mode) {
  if (S_ISDIR(mode)) return "フォルダ";
  if (S_ISFIFO(mode)) return "名前付きパイプ";
  if (S_ISSOCK(mode)) return "ソケット";
  return "デバイス";
}

void RefuseUnlessRegular(const std::filesystem::path& file, mode_t mode) {
  if (S_ISREG(mode)) return;
  throw TUserError(Named(file) + "は" + KindName(mode) + "です：読めるのは普通のファイルだけです");
}

}  // namespace

std::string ReadWholeFile(const std::filesystem::path& file) {
  // The kind is checked before opening: opening a device can have effects of its own.
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) FailOpen(file, errno);
  RefuseUnlessRegular(file, info.st_mode);
  // Without O_NONBLOCK a FIFO put in the file's place meanwhile would block the open
  // until some writer came; the descriptor's kind is checked again below.
  const TFileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (fd.Get() < 0) FailOpen(file, errno);
  if (::fstat(fd.Get(), &info) != 0) FailRead(file, errno);
  RefuseUnlessRegular(file, info.st_mode);
  if (static_cast<std::size_t>(info.st_size) > MaxTextFileBytes) RefuseSize(file);

  std::string text;
  text.reserve(static_cast<std::size_t>(info.st_size));
  // Files of the kernel's pseudo file systems report size 0 whatever they hold, and a
  // file may grow while it is read: the limit also bounds what is read.
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      FailRead(file, errno);
    }
    if (n == 0) return text;
    if (text.size() + static_cast<std::size_t>(n) > MaxTextFileBytes) RefuseSize(file);
    text.append(buffer, static_cast<std::size_t>(n));
  }
}
