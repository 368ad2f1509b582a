/*
 * Maps device languages to culture names. One constant map stands behind the support test, the
 * list of supported languages and the lookup, so a new entry extends all three together. A
 * language without an entry gets the caller's fallback and a warning in the log.
 */
#include "text/locale.h"

#include "engine/log.h"

namespace lantern::Veldrin::Localization::Locale {

const std::map<SystemLanguage, CultureInfo>& Languages() {
  using enum SystemLanguage;
  // Built on the first call and kept, so the returned reference stays valid. Chinese and
  // ChineseSimplified share "zh-CN", so a culture does not always lead back to one language.
  static const std::map<SystemLanguage, CultureInfo> kCultures = {
      {Afrikaans, "af"},
      {Arabic, "ar"},
      {Basque, "eu"},
      {Belarusian, "be"},
      {Bulgarian, "bg"},
      {Catalan, "ca"},
      {Chinese, "zh-CN"},
      {ChineseSimplified, "zh-CN"},
      {ChineseTraditional, "zh-TW"},
      {Czech, "cs"},
      {Danish, "da"},
      {Dutch, "nl"},
      {English, "en"},
      {Estonian, "et"},
      {Faroese, "fo"},
      {Finnish, "fi"},
      {French, "fr"},
      {German, "de"},
      {Greek, "el"},
      {Hebrew, "he"},
      {Hungarian, "hu"},
      {Icelandic, "is"},
      {Indonesian, "id"},
      {Italian, "it"},
      {Japanese, "ja"},
      {Korean, "ko"},
      {Latvian, "lv"},
      {Lithuanian, "lt"},
      {Norwegian, "no"},
      {Polish, "pl"},
      {Portuguese, "pt"},
      {Romanian, "ro"},
      {Russian, "ru"},
      {SerboCroatian, "hr"},
      {Slovak, "sk"},
      {Slovenian, "sl"},
      {Spanish, "es"},
      {Swedish, "sv"},
      {Thai, "th"},
      {Turkish, "tr"},
      {Ukrainian, "uk"},
      {Vietnamese, "vi"},
  };
  return kCultures;
}

// Answers "en" whatever the device language is.
CultureInfo GetCultureInfo() { return DefaultCultureInfo; }

CultureInfo GetCultureInfoByLanguage(SystemLanguage language, const CultureInfo& fallback) {
  // Tested first because at() throws for a missing key.
  if (IsSupportLanguage(language)) return Languages().at(language);
  Log::Warning(language == SystemLanguage::Unknown
                   ? "The system language of this application is Unknown"
                   : "The system language of this application cannot be found!");
  return fallback;
}

std::vector<SystemLanguage> SupportLanguages() {
  std::vector<SystemLanguage> supported;
  // The map sorts its keys, so the result follows the values of the enum, not the order written
  // above.
  for (const auto& [language, culture] : Languages()) supported.push_back(language);
  return supported;
}

bool IsSupportLanguage(SystemLanguage language) { return Languages().contains(language); }

}  // namespace lantern::Veldrin::Localization::Locale
