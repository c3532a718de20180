#pragma once
#include <filesystem>
#include <string>

#include "files/RecordBook.h"
#include "files/TextLines.h"

// Where the problem on the board came from: its text, its name, the record book of
// the folder it lies in. Relative names (the record book, the answer file) resolve
// in Folder, the folder of the file last chosen in a dialog.
struct TProblemFile {
  TTextLines Lines;
  std::string Name;
  TRecordBook Records;
  // False when the folder cannot hold the record book (read-only, or a book that
  // cannot be read): the problem is played without best times.
  bool RecordsKept = true;
  std::filesystem::path Folder{"."};

  std::filesystem::path Resolve(const std::string& relativeName) const { return Folder / relativeName; }
};

// The folder a file lies in, as an absolute path.
inline std::filesystem::path FolderOf(const std::filesystem::path& file) {
  return std::filesystem::absolute(file).parent_path();
}
