#include "files/SafeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <memory>
#include <random>
#include <string>

#include "base/UserError.h"
#include "files/FileDescriptor.h"
#include "files/FileNames.h"
#include "files/SystemReason.h"

namespace {

// As many links as the system itself follows before it gives up with ELOOP.
constexpr int MaxLinkHops = 40;
constexpr int MaxNameTries = 100;
// Temporaries are the prefix and this many of the letters.
constexpr std::string_view TemporaryPrefix = ".perolanth-";
constexpr std::string_view TemporaryLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t TemporaryLength = 8;
// No save takes this long between creating its temporary and renaming it.
constexpr std::time_t StaleSeconds = 60;

[[noreturn]] void FailWrite(const std::filesystem::path& file, const std::string& reason) {
  throw TUserError("ファイル「" + ShownFileName(file) + "」に書き込めません：" + reason);
}

[[noreturn]] void FailWrite(const std::filesystem::path& file, int error) {
  FailWrite(file, SystemReason(error));
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The file that a write to `file` lands in: the end of its chain of symbolic links,
// which need not exist yet.
std::filesystem::path FollowLinks(const std::filesystem::path& file) {
  std::filesystem::path target = file;
  for (int hop = 0; hop <= MaxLinkHops; ++hop) {
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0) {
      if (errno == ENOENT) return target;
      FailWrite(file, errno);
    }
    if (!S_ISLNK(info.st_mode)) return target;
    std::string destination(static_cast<std::size_t>(info.st_size) + 1, '\0');
    const ssize_t length = ::readlink(target.c_str(), destination.data(), destination.size());
    if (length < 0) FailWrite(file, errno);
    destination.resize(static_cast<std::size_t>(length));
    target = target.parent_path() / destination;  // an absolute destination replaces the folder
  }
  FailWrite(file, ELOOP);
}

// A temporary file of a short name, so that a target name at the length limit still
// gets one, created with the given permissions (open applies the umask).
int CreateTemporary(const std::filesystem::path& folder, mode_t permissions, std::string& name) {
  std::random_device seed;
  std::minstd_rand random(seed());
  std::uniform_int_distribution<std::size_t> pick(0, TemporaryLetters.size() - 1);
  for (int attempt = 0; attempt < MaxNameTries; ++attempt) {
    std::string leaf(TemporaryPrefix);
    for (std::size_t k = 0; k < TemporaryLength; ++k) leaf += TemporaryLetters[pick(random)];
    name = (folder / leaf).string();
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool IsTemporaryName(std::string_view name) {
  if (name.size() != TemporaryPrefix.size() + TemporaryLength || !name.starts_with(TemporaryPrefix)) return false;
  return name.substr(TemporaryPrefix.size()).find_first_not_of(TemporaryLetters) == std::string_view::npos;
}

// Whether a writer holds the temporary: each holds a lock on its own until the
// rename. One that cannot even be opened to ask is taken as held.
bool HeldByAWriter(int folder, const char* name, const struct stat& listed) {
  int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) fd = ::openat(folder, name, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  const TFileDescriptor probe(fd);
  if (probe.Get() < 0 || ::flock(probe.Get(), LOCK_EX | LOCK_NB) != 0) return true;
  // The file locked must be the one listed, not a new one of the same name.
  struct stat opened {};
  return ::fstat(probe.Get(), &opened) != 0 || opened.st_dev != listed.st_dev || opened.st_ino != listed.st_ino;
}

// A process killed while saving leaves its temporary behind. The next save in the
// folder removes ours of that kind that no writer holds any more and that are old
// enough that no save could still be about to lock them; links, folders and other
// users' files are never touched. Whatever fails here is left for another time: the
// save itself does not depend on it.
void RemoveStaleTemporaries(const std::filesystem::path& folder) {
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), &::closedir);
  if (!listing) return;
  const int fd = ::dirfd(listing.get());
  const std::time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(listing.get())) {
    if (!IsTemporaryName(entry->d_name)) continue;
    struct stat info {};
    if (::fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && now - info.st_mtime > StaleSeconds &&
        !HeldByAWriter(fd, entry->d_name, info)) {
      ::unlinkat(fd, entry->d_name, 0);
    }
  }
}

// Puts the temporary at the name only if nothing lies there, in one step, so that of
// two writers racing for one name exactly one wins. Returns 0 or the errno value.
int PlaceWithoutReplacing(const char* temporary, const char* target) {
  if (::renameat2(AT_FDCWD, temporary, AT_FDCWD, target, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return errno;
  // A file system without that rename: a hard link is made only where no name is.
  if (::link(temporary, target) == 0) {
    ::unlink(temporary);
    return 0;
  }
  if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) return errno;
  // Nor hard links (FAT): the name is claimed by an exclusive create, then replaced.
  const TFileDescriptor claim(::open(target, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  if (claim.Get() < 0) return errno;
  return ::rename(temporary, target) == 0 ? 0 : errno;
}

// Makes the rename itself durable. File systems that cannot sync a folder say so
// with EINVAL; the file's own content is synced already.
bool SyncFolder(const std::filesystem::path& folder) {
  TFileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() < 0) return true;  // a folder we may write but not read: nothing to sync through
  return ::fsync(fd.Get()) == 0 || errno == EINVAL;
}

enum class TExisting { Replaced, Kept };

// Returns false only when `existing` is Kept and something lies at the name.
bool WriteThroughTemporary(const std::filesystem::path& file, std::string_view bytes, TExisting existing) {
  // A file that must not be replaced is not reached through a link either: a link
  // lying at the name is something there.
  const std::filesystem::path target = existing == TExisting::Replaced ? FollowLinks(file) : file;
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  if (existing == TExisting::Kept && SomethingAtName(target)) return false;

  mode_t permissions = 0666;
  bool replacing = false;
  struct stat old {};
  if (existing == TExisting::Replaced && ::stat(target.c_str(), &old) == 0) {
    if (S_ISDIR(old.st_mode)) FailWrite(file, EISDIR);
    if (!S_ISREG(old.st_mode)) FailWrite(file, "普通のファイルではありません");
    permissions = old.st_mode & 0777;
    replacing = true;
  }

  RemoveStaleTemporaries(folder);
  std::string temporary;
  TFileDescriptor fd(CreateTemporary(folder, permissions, temporary));
  if (fd.Get() < 0) FailWrite(file, errno);
  // The lock tells the clean-up of other saves that this temporary is alive. It
  // lives on a second descriptor of the same open file, so that the first can be
  // closed, and its errors seen, before the rename. A file system without locks
  // does not stop the save: its temporaries are only less well guarded.
  const TFileDescriptor held(::fcntl(fd.Get(), F_DUPFD_CLOEXEC, 0));
  if (held.Get() >= 0) static_cast<void>(::flock(held.Get(), LOCK_EX | LOCK_NB));
  // The permissions of a replaced file are kept exactly, whatever the umask says.
  bool written = WriteAll(fd.Get(), bytes) && (!replacing || ::fchmod(fd.Get(), permissions) == 0) &&
                 ::fsync(fd.Get()) == 0;
  int error = errno;
  if (!fd.Close() && written) {
    written = false;
    error = errno;
  }
  if (written) {
    error = existing == TExisting::Replaced ? (::rename(temporary.c_str(), target.c_str()) == 0 ? 0 : errno)
                                            : PlaceWithoutReplacing(temporary.c_str(), target.c_str());
  }
  if (!written || error != 0) {
    ::unlink(temporary.c_str());
    if (written && error == EEXIST && existing == TExisting::Kept) return false;
    FailWrite(file, error);
  }
  if (!SyncFolder(folder)) FailWrite(file, errno);
  return true;
}

}  // namespace

void WriteFileSafely(const std::filesystem::path& file, std::string_view bytes) {
  WriteThroughTemporary(file, bytes, TExisting::Replaced);
}

bool WriteNewFileSafely(const std::filesystem::path& file, std::string_view bytes) {
  return WriteThroughTemporary(file, bytes, TExisting::Kept);
}
