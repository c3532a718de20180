#include "window/PuzzleFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "base/UserError.h"

namespace {

std::filesystem::path PathOf(const QString& folder) { return QFile::encodeName(folder).toStdString(); }

}  // namespace

std::filesystem::path PlayerFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString folder = QDir(documents).filePath(QStringLiteral("Perolanth"));
  if (documents.isEmpty() || !QDir().mkpath(folder)) {
    throw TUserError("パズルのフォルダを作れません：" + folder.toStdString());
  }
  return PathOf(folder);
}

std::filesystem::path CollectionFolder() {
  const QString installed =
      QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/perolanth/collection"));
  if (QDir(installed).exists()) return PathOf(QDir::cleanPath(installed));
  return PEROLANTH_SOURCE_COLLECTION;
}
