// The language that the device is set to.
#pragma once

#include <optional>
#include <string_view>

namespace lantern {

enum class SystemLanguage {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Unknown,
};

SystemLanguage DeviceLanguage();

// From a locale name such as "pt_BR" or "zh_TW".
SystemLanguage LanguageOfLocale(std::string_view locale);

// The enumerator's own name, such as "French", and back.
std::string_view NameOf(SystemLanguage language);
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name);

}  // namespace lantern
