/*
 * Rebuilds native path bytes from Qt text: a URL by undoing its percent-encoding, a dialog name by
 * encoding it and, only where it holds U+FFFD and does not exist, walking it part by part and
 * replacing each such missing part with the single folder entry whose decoded name equals it.
 */
#include "window/FileNameBytes.h"

#include <QByteArray>
#include <QFile>
#include <system_error>

namespace {

bool Exists(const std::filesystem::path& file) {
  std::error_code error;
  // symlink_status counts a dangling link as existing; on an error the status reports no file.
  return std::filesystem::exists(std::filesystem::symlink_status(file, error));
}

// The entry of the folder whose name decodes to the text, when exactly one does.
std::filesystem::path EntryDecodingTo(const std::filesystem::path& folder, const QString& text) {
  std::error_code error;
  std::filesystem::path found;
  int matches = 0;
  // The first error ends the walk, so an unreadable folder yields no match.
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const std::filesystem::path leaf = entry->path().filename();
    if (QFile::decodeName(QByteArray::fromStdString(leaf.native())) == text) {
      found = leaf;
      ++matches;
    }
  }
  // No match or several give an empty path, and the caller keeps the encoded part.
  return matches == 1 ? found : std::filesystem::path();
}

}  // namespace

std::filesystem::path FileOfUrl(const QUrl& url) {
  return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
}

std::filesystem::path FileOfDialogName(const QString& name) {
  const std::filesystem::path encoded = QFile::encodeName(name).toStdString();
  if (!name.contains(QChar::ReplacementCharacter) || Exists(encoded)) return encoded;
  std::filesystem::path file = encoded.root_path();
  for (const std::filesystem::path& part : encoded.relative_path()) {
    const QString text = QFile::decodeName(QByteArray::fromStdString(part.native()));
    std::filesystem::path next = file / part;
    if (text.contains(QChar::ReplacementCharacter) && !Exists(next)) {
      // A relative name is searched from the current folder.
      const std::filesystem::path entry = EntryDecodingTo(file.empty() ? "." : file, text);
      if (!entry.empty()) next = file / entry;
    }
    file = std::move(next);
  }
  return file;
}
