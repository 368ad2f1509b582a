// Which culture goes with which device language.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/system_language.h"

namespace lantern::Veldrin::Localization {

// A language with an optional region, such as "en" or "zh-CN". Empty for none.
using CultureInfo = std::string;

struct Language {
  std::string prefix;
  // In the language itself.
  std::string name;
  SystemLanguage systemLanguage;
};

namespace Locale {

inline constexpr char DefaultCultureInfo[] = "en";

const std::map<SystemLanguage, CultureInfo>& Languages();
CultureInfo GetCultureInfo();
CultureInfo GetCultureInfoByLanguage(SystemLanguage language,
                                     const CultureInfo& fallback = DefaultCultureInfo);
std::vector<SystemLanguage> SupportLanguages();
bool IsSupportLanguage(SystemLanguage language);

}  // namespace Locale
}  // namespace lantern::Veldrin::Localization
