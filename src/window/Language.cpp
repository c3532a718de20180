/*
 * Chooses the window's language from the locale variables. ProcessLocaleEnvironment reads them
 * from the process, LanguageOfEnvironment picks a language from them, and LanguageOfCode matches a
 * code or locale name against the two-entry Codes table, which LanguageCode also reads back.
 */
#include "window/Language.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace {

// An unset variable gives an empty view, so an unset variable and an empty one count the same.
std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string_view() : std::string_view(value);
}

constexpr std::array<std::pair<TLanguage, std::string_view>, 2> Codes{{
    {TLanguage::Japanese, "ja"},
    {TLanguage::English, "en"},
}};

// C and POSIX, also with a code set ("C.UTF-8"): the locale of a machine set up for no one.
bool IsNeutralLocale(std::string_view locale) {
  // Only the part before any code set counts: "C.UTF-8" gives "C", and an empty locale is also
  // neutral.
  const std::string_view name = locale.substr(0, locale.find('.'));
  return name.empty() || name == "C" || name == "POSIX";
}

}  // namespace

TLocaleEnvironment ProcessLocaleEnvironment() {
  return {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")};
}

TLanguage LanguageOfEnvironment(const TLocaleEnvironment& environment) {
  std::string_view locale = environment.All;
  if (locale.empty()) locale = environment.Messages;
  if (locale.empty()) locale = environment.Lang;
  if (IsNeutralLocale(locale)) return TLanguage::Japanese;
  std::string_view preferences = environment.Language;
  bool named = false;
  while (!preferences.empty()) {
    const size_t colon = preferences.find(':');
    const std::string_view entry = preferences.substr(0, colon);
    preferences = colon == std::string_view::npos ? std::string_view() : preferences.substr(colon + 1);
    // Empty entries, from "::" or a trailing colon, are skipped and do not count as named.
    if (entry.empty()) continue;
    if (const std::optional<TLanguage> language = LanguageOfCode(entry)) return *language;
    named = true;
  }
  // With LANGUAGE "fr:de" and LANG "ja_JP", the result is English: the list asked for another
  // language.
  if (named) return TLanguage::English;
  return LanguageOfCode(locale).value_or(TLanguage::English);
}

std::string_view LanguageCode(TLanguage language) {
  for (const auto& [known, code] : Codes)
    if (known == language) return code;
  // A value missing from the table falls back to the first entry's code.
  return Codes.front().second;
}

std::optional<TLanguage> LanguageOfCode(std::string_view code) {
  for (const auto& [language, known] : Codes) {
    // "ja", "ja_JP", "ja.UTF-8", "ja@...", but not "jam".
    if (code.substr(0, known.size()) == known &&
        (code.size() == known.size() || std::string_view("_.@").find(code[known.size()]) != std::string_view::npos))
      return language;
  }
  return std::nullopt;
}
