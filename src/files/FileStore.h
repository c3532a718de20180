#pragma once
// Where the record book's file is read and written: the file system for the
// application. A fuzzer keeps the file in memory instead, since every save syncs
// the disk and would make each of its runs wait for it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class TFileStore {
 public:
  virtual ~TFileStore() = default;
  // The file's bytes, or nothing when there is no such file.
  virtual std::optional<std::string> Read(const std::filesystem::path& file) = 0;
  // Replaces the file's bytes; throws TUserError when it cannot.
  virtual void Write(const std::filesystem::path& file, std::string_view bytes) = 0;
};

// Files on disk, read and written safely (SafeFile.h).
TFileStore& DiskFiles();
