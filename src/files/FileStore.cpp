/*
 * Stores files on disk: reads go through ReadWholeFile, writes through WriteFileSafely, and each
 * update lock is a TUpdateLock on the path, all from one static instance.
 */
#include "files/FileStore.h"

#include <system_error>

#include "files/SafeFile.h"

namespace {

class TDiskFileStore : public TFileStore {
 public:
  std::optional<std::string> Read(const std::filesystem::path& file) override {
    std::error_code error;
    // An error while checking existence also counts as no file.
    if (!std::filesystem::exists(file, error)) return std::nullopt;
    return ReadWholeFile(file);
  }
  void Write(const std::filesystem::path& file, std::string_view bytes) override { WriteFileSafely(file, bytes); }
  std::unique_ptr<TUpdateLock> LockForUpdate(const std::filesystem::path& file) override {
    return std::make_unique<TUpdateLock>(file);
  }
};

}  // namespace

TFileStore& DiskFiles() {
  static TDiskFileStore disk;
  return disk;
}
