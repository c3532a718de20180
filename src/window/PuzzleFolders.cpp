/*
 * Finds the two puzzle folders. The player's folder lies under the documents folder; it is created
 * on demand, and a failure becomes a TUserError with a readable reason. The collection is taken
 * from the installed share folder, or else from the source-tree path built in.
 */
#include "window/PuzzleFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "base/UserError.h"
#include "files/FileNames.h"
#include "files/SystemReason.h"

namespace {

// Qt's own file-name encoding, so the path's bytes match the ones Qt would use for the same name.
std::filesystem::path PathOf(const QString& folder) { return QFile::encodeName(folder).toStdString(); }

}  // namespace

std::filesystem::path PlayerFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const std::filesystem::path folder = PathOf(QDir(documents).filePath(QStringLiteral("Perolanth")));
  const auto refuse = [&](const QString& reason) {
    return TUserError(QCoreApplication::translate("PuzzleFolders", "パズルのフォルダ「%1」を作れません：%2")
                          .arg(QString::fromStdString(ShownFileName(folder)), reason)
                          .toStdString());
  };
  if (documents.isEmpty())
    throw refuse(QCoreApplication::translate("PuzzleFolders", "文書フォルダの場所がわかりません"));
  std::error_code error;
  // The error is kept only for the message. Success is judged by the is_directory check that
  // follows, which also covers a folder that already exists.
  std::filesystem::create_directories(folder, error);
  std::error_code ignored;
  if (std::filesystem::is_directory(folder, ignored)) return folder;
  // A file or a link to nowhere of that name: the system's word for it would say the
  // fault lies on the way.
  if (std::filesystem::symlink_status(folder, ignored).type() != std::filesystem::file_type::not_found) {
    throw refuse(QCoreApplication::translate("PuzzleFolders", "同じ名前のフォルダでないものがあります"));
  }
  // Only when nothing of that name exists is the creation error the reason given.
  throw refuse(QString::fromStdString(SystemReason(error.value())));
}

std::filesystem::path CollectionFolder() {
  const QString installed =
      QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/perolanth/collection"));
  // cleanPath folds the "..", so a program in /usr/bin gets /usr/share/perolanth/collection.
  if (QDir(installed).exists()) return PathOf(QDir::cleanPath(installed));
  return PEROLANTH_SOURCE_COLLECTION;
}
