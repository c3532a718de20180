#pragma once
// The language chosen in the window, kept in the user's settings; without a choice
// the desktop's language holds.

#include <QSettings>
#include <optional>

#include "window/Language.h"

// The program's settings in the desktop's place for them
// (~/.config/Perolanth/Perolanth.conf, or under XDG_CONFIG_HOME).
class TUserSettings : public QSettings {
 public:
  TUserSettings();
};

// None where the user left it to the desktop, or the stored value names no language
// this program speaks.
std::optional<TLanguage> StoredLanguage(const QSettings& settings);
// None leaves it to the desktop again. False, and the settings hold what they held,
// when they could not be written.
bool StoreLanguage(QSettings& settings, std::optional<TLanguage> language);
// The stored choice, else the desktop's language.
TLanguage ChosenLanguage(const QSettings& settings, const TLocaleEnvironment& environment);
