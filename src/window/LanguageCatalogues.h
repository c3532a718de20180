#pragma once
// The translations of the window's texts and of Qt's own (its boxes' buttons, the
// file dialogs), installed for the whole application before any window is built:
// the window sets its texts once, as it builds them.

#include <QString>
#include <QStringList>
#include <QTranslator>

#include "window/Language.h"

// Where the program's catalogues are looked for: beside the program in its build
// folder, then where the package installs them.
QStringList CatalogueFolders();

class TLanguageCatalogues {
 public:
  TLanguageCatalogues() = default;
  TLanguageCatalogues(const TLanguageCatalogues&) = delete;
  TLanguageCatalogues& operator=(const TLanguageCatalogues&) = delete;
  ~TLanguageCatalogues();

  // Replaces what was installed before. False when the program's own catalogue of a
  // language other than Japanese was not found: its texts then stay Japanese.
  bool Install(TLanguage language);
  void Remove();

 private:
  QTranslator Program;
  QTranslator Toolkit;
};
