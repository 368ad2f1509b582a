// The languages of the translated tables.
#pragma once

#include <string_view>

namespace lantern {

// The numbers are stored in the save document. No table has Arabic texts.
enum class TableLanguage { en, es, zh_CN, zh_TW, ja, ko, fr, de, it, pt_PT, ru, ar };

inline constexpr int kTableLanguageCount = 12;

constexpr bool HasTexts(TableLanguage language) {
  return language >= TableLanguage::en && language <= TableLanguage::ru;
}

// The enumerator's own name, which also names the language's text files; "en" for any other value.
constexpr std::string_view LanguageCode(TableLanguage language) {
  constexpr std::string_view kCodes[kTableLanguageCount] = {
      "en", "es", "zh_CN", "zh_TW", "ja", "ko", "fr", "de", "it", "pt_PT", "ru", "ar"};
  const int index = static_cast<int>(language);
  return kCodes[index >= 0 && index < kTableLanguageCount ? index : 0];
}

}  // namespace lantern
