#pragma once
// Where the record book's file is read and written: the file system for the
// application. A fuzzer keeps the file in memory instead, since every save syncs
// the disk and would make each of its runs wait for it.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "files/UpdateLock.h"

class TFileStore {
 public:
  virtual ~TFileStore() = default;
  // The file's bytes, or nothing when there is no such file.
  virtual std::optional<std::string> Read(const std::filesystem::path& file) = 0;
  // Replaces the file's bytes; throws TUserError when it cannot.
  virtual void Write(const std::filesystem::path& file, std::string_view bytes) = 0;
  // Keeps other processes from updating the file while the returned lock lives, so
  // that what is read under it and written back holds every other process's change.
  // A store no other process sees needs none.
  virtual std::unique_ptr<TUpdateLock> LockForUpdate(const std::filesystem::path&) { return nullptr; }
};

// Files on disk, read and written safely (SafeFile.h).
TFileStore& DiskFiles();
