/*
 * Keeps the window's language under one key of the user's settings: the key holds a language code,
 * or is absent to leave the choice to the desktop. ChosenLanguage falls back to the locale
 * environment when nothing usable is stored.
 */
#include "window/LanguageSettings.h"

#include <QString>
#include <QVariant>

namespace {
const QString LanguageKey = QStringLiteral("Language");
}  // namespace

TUserSettings::TUserSettings()
    : QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Perolanth"),
                QStringLiteral("Perolanth")) {}

std::optional<TLanguage> StoredLanguage(const QSettings& settings) {
  const QString code = settings.value(LanguageKey).toString();
  if (code.isEmpty()) return std::nullopt;
  return LanguageOfCode(code.toStdString());
}

bool StoreLanguage(QSettings& settings, std::optional<TLanguage> language) {
  // Kept so that a write which fails to sync can be undone. An absent key reads as an invalid
  // QVariant, so put removes the key again.
  const QVariant before = settings.value(LanguageKey);
  const auto put = [&settings](const QVariant& value) {
    if (value.isValid())
      settings.setValue(LanguageKey, value);
    else
      settings.remove(LanguageKey);
  };
  put(language ? QVariant(QString::fromLatin1(LanguageCode(*language))) : QVariant());
  settings.sync();
  if (settings.status() == QSettings::NoError) return true;
  put(before);
  return false;
}

TLanguage ChosenLanguage(const QSettings& settings, const TLocaleEnvironment& environment) {
  return StoredLanguage(settings).value_or(LanguageOfEnvironment(environment));
}
