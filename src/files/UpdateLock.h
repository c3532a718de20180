#pragma once
// An advisory lock (flock) that lets one process at a time read a file, merge into it
// and write it back. It is taken on a lock file of its own beside the guarded file:
// the guarded file is replaced by a rename at each save, so a lock on it would be a
// lock on a file that is gone after the next one.

#include <filesystem>

class TUpdateLock {
 public:
  // Waits for the lock of `guarded` (a few seconds at most; a save takes far less).
  // Throws TUserError naming the file when another process keeps it longer. Where
  // no lock file can be made (a folder that cannot be written), nobody else can save
  // the guarded file there either, and none is held.
  explicit TUpdateLock(const std::filesystem::path& guarded);
  ~TUpdateLock();
  TUpdateLock(const TUpdateLock&) = delete;
  TUpdateLock& operator=(const TUpdateLock&) = delete;

  // The lock file of a guarded file: hidden, in the same folder, never removed, since
  // removing it would let two processes lock two different files of that name.
  static std::filesystem::path LockFileOf(const std::filesystem::path& guarded);

 private:
  int Fd = -1;
};
