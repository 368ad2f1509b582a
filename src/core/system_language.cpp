/*
 * Maps locale names to languages, and languages to their names and back, all by linear search
 * through one constant table. A locale from the device first loses its encoding and modifier, then
 * is looked up whole, and after that by its language code alone. What matches neither way is
 * Unknown, which has no row in the table.
 */
#include "core/system_language.h"

#include <algorithm>
#include <array>

#include "engine/platform.h"

namespace lantern {
namespace {

using enum SystemLanguage;

struct KnownLanguage {
  SystemLanguage language;
  std::string_view name;
  // Slots that a row leaves out are empty views.
  std::array<std::string_view, 3> locales;
};

// A new language needs a row here, or its locales give Unknown, NameOf answers "Unknown" and its
// name cannot be parsed. Codes with a region, such as "zh_TW", stand in rows of their own beside
// the bare "zh".
constexpr KnownLanguage kLanguages[] = {
    {Afrikaans, "Afrikaans", {"af"}},
    {Arabic, "Arabic", {"ar"}},
    {Basque, "Basque", {"eu"}},
    {Belarusian, "Belarusian", {"be"}},
    {Bulgarian, "Bulgarian", {"bg"}},
    {Catalan, "Catalan", {"ca"}},
    {Chinese, "Chinese", {"zh"}},
    {Czech, "Czech", {"cs"}},
    {Danish, "Danish", {"da"}},
    {Dutch, "Dutch", {"nl"}},
    {English, "English", {"en"}},
    {Estonian, "Estonian", {"et"}},
    {Faroese, "Faroese", {"fo"}},
    {Finnish, "Finnish", {"fi"}},
    {French, "French", {"fr"}},
    {German, "German", {"de"}},
    {Greek, "Greek", {"el"}},
    {Hebrew, "Hebrew", {"he"}},
    {Hungarian, "Hungarian", {"hu"}},
    {Icelandic, "Icelandic", {"is"}},
    {Indonesian, "Indonesian", {"id"}},
    {Italian, "Italian", {"it"}},
    {Japanese, "Japanese", {"ja"}},
    {Korean, "Korean", {"ko"}},
    {Latvian, "Latvian", {"lv"}},
    {Lithuanian, "Lithuanian", {"lt"}},
    {Norwegian, "Norwegian", {"nb", "nn", "no"}},
    {Polish, "Polish", {"pl"}},
    {Portuguese, "Portuguese", {"pt"}},
    {Romanian, "Romanian", {"ro"}},
    {Russian, "Russian", {"ru"}},
    {SerboCroatian, "SerboCroatian", {"hr", "sr", "bs"}},
    {Slovak, "Slovak", {"sk"}},
    {Slovenian, "Slovenian", {"sl"}},
    {Spanish, "Spanish", {"es"}},
    {Swedish, "Swedish", {"sv"}},
    {Thai, "Thai", {"th"}},
    {Turkish, "Turkish", {"tr"}},
    {Ukrainian, "Ukrainian", {"uk"}},
    {Vietnamese, "Vietnamese", {"vi"}},
    {ChineseSimplified, "ChineseSimplified", {"zh_CN", "zh_SG"}},
    {ChineseTraditional, "ChineseTraditional", {"zh_TW", "zh_HK", "zh_MO"}},
};

std::optional<SystemLanguage> FindLocale(std::string_view locale) {
  for (const KnownLanguage& known : kLanguages) {
    // An empty locale would equal the unused slots of the first row and come out as Afrikaans.
    if (!locale.empty() && std::ranges::count(known.locales, locale) > 0) return known.language;
  }
  return std::nullopt;
}

}  // namespace

SystemLanguage DeviceLanguage() { return LanguageOfLocale(CurrentPlatform().device->Locale()); }

SystemLanguage LanguageOfLocale(std::string_view locale) {
  // "de_DE.UTF-8" and "de_DE@euro" both become "de_DE". With neither mark the find gives npos and
  // the name stays whole.
  locale = locale.substr(0, locale.find_first_of(".@"));
  // The names of the default POSIX locale carry no language code, so they are settled before the
  // table is asked.
  if (locale == "C" || locale == "POSIX") return English;
  // The whole name goes first, so that "zh_TW" gives ChineseTraditional before its "zh" could give
  // Chinese. "pt_BR" has no entry and is found by "pt".
  return FindLocale(locale).value_or(
      FindLocale(locale.substr(0, locale.find('_'))).value_or(Unknown));
}

std::string_view NameOf(SystemLanguage language) {
  const KnownLanguage* known = std::ranges::find(kLanguages, language, &KnownLanguage::language);
  return known == std::end(kLanguages) ? "Unknown" : known->name;
}

// The match is exact, case included. "Unknown" gives nothing, although NameOf can return it,
// because no row holds it.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name) {
  const KnownLanguage* known = std::ranges::find(kLanguages, name, &KnownLanguage::name);
  if (known == std::end(kLanguages)) return std::nullopt;
  return known->language;
}

}  // namespace lantern
