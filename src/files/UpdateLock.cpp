/*
 * Takes an exclusive flock on a hidden lock file beside the guarded file, so "a/b.txt" is guarded
 * by "a/.b.txt.lock". It polls every 5 ms for up to 10 seconds and keeps the descriptor, and so
 * the lock, until destruction.
 */
#include "files/UpdateLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "base/UserError.h"
#include "files/FileNames.h"

namespace {

constexpr auto MaxWait = std::chrono::seconds(10);
constexpr auto Pause = std::chrono::milliseconds(5);

int OpenLockFile(const std::filesystem::path& lockFile) {
  constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  // O_NOFOLLOW makes open fail rather than follow a link lying at the lock file's name, and
  // O_NONBLOCK keeps it from waiting on a FIFO.
  const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | flags, 0666);
  // Another user's lock file may be read-only to us; a lock needs no write access.
  return fd >= 0 || errno != EACCES ? fd : ::open(lockFile.c_str(), O_RDONLY | flags);
}

}  // namespace

std::filesystem::path TUpdateLock::LockFileOf(const std::filesystem::path& guarded) {
  return guarded.parent_path() / ("." + guarded.filename().string() + ".lock");
}

TUpdateLock::TUpdateLock(const std::filesystem::path& guarded) : Fd(OpenLockFile(LockFileOf(guarded))) {
  // With no descriptor, or any flock error other than EWOULDBLOCK or EINTR, the object holds no
  // lock and the caller goes on unguarded.
  if (Fd < 0) return;
  const auto giveUp = std::chrono::steady_clock::now() + MaxWait;
  while (::flock(Fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) return;  // a file system without locks: nothing to wait for
    if (std::chrono::steady_clock::now() > giveUp) {
      ::close(Fd);
      throw TUserError("ファイル「" + ShownFileName(guarded) +
                       "」はほかのプログラムが書き換えています：しばらくしてからやり直してください");
    }
    std::this_thread::sleep_for(Pause);
  }
}

TUpdateLock::~TUpdateLock() {
  if (Fd >= 0) ::close(Fd);
}
