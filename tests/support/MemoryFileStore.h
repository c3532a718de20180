#pragma once
// Files kept in memory instead of on disk, for fuzzers: every save to disk syncs,
// and each run would wait for it.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "files/FileStore.h"

class TMemoryFileStore : public TFileStore {
 public:
  std::optional<std::string> Read(const std::filesystem::path& file) override {
    const auto found = Files.find(file);
    if (found == Files.end()) return std::nullopt;
    return found->second;
  }
  void Write(const std::filesystem::path& file, std::string_view bytes) override { Files[file] = bytes; }
  std::map<std::filesystem::path, std::string> Files;
};
