/*
 * Loads Qt's own catalogue and the program's catalogue for a language. Install removes both first,
 * so it may be called again, and the destructor removes them. The program's catalogue is looked
 * for first beside the executable, then under ../share/perolanth/translations.
 */
#include "window/LanguageCatalogues.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

QStringList CatalogueFolders() {
  const QDir program(QCoreApplication::applicationDirPath());
  return {program.filePath(QStringLiteral("translations")),
          QDir::cleanPath(program.filePath(QStringLiteral("../share/perolanth/translations")))};
}

TLanguageCatalogues::~TLanguageCatalogues() { Remove(); }

bool TLanguageCatalogues::Install(TLanguage language) {
  Remove();
  const QString code = QString::fromLatin1(LanguageCode(language));
  if (Toolkit.load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&Toolkit);
  for (const QString& folder : CatalogueFolders()) {
    if (Program.load(QStringLiteral("perolanth_") + code, folder)) {
      QCoreApplication::installTranslator(&Program);
      return true;
    }
  }
  // With no program catalogue, only Japanese, the code's own language, still counts as installed.
  return language == TLanguage::Japanese;
}

void TLanguageCatalogues::Remove() {
  QCoreApplication::removeTranslator(&Program);
  QCoreApplication::removeTranslator(&Toolkit);
}
