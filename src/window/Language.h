#pragma once
// Which language the window speaks: Japanese, the code's own, or English for a
// desktop in any other language. No Qt here.

#include <optional>
#include <string_view>

enum class TLanguage { Japanese, English };

// The locale variables as the process found them; empty for one that is not set.
struct TLocaleEnvironment {
  std::string_view Language;  // LANGUAGE: a list of languages separated by colons
  std::string_view All;  // LC_ALL
  std::string_view Messages;  // LC_MESSAGES
  std::string_view Lang;  // LANG
};

TLocaleEnvironment ProcessLocaleEnvironment();

// As the C library reads these: LC_ALL, LC_MESSAGES and LANG in that order name the
// locale, and LANGUAGE, a list of preferences, counts only under a locale other than
// C. A machine with no locale, C or POSIX speaks Japanese. In LANGUAGE the first
// entry that is Japanese or English wins; a list naming neither asks for another
// language, which is English here.
TLanguage LanguageOfEnvironment(const TLocaleEnvironment& environment);

// The ISO 639 code, as catalogues and settings name a language: "ja", "en".
std::string_view LanguageCode(TLanguage language);
// The language of a code or locale name ("en", "ja_JP.UTF-8"), none for another.
std::optional<TLanguage> LanguageOfCode(std::string_view code);
