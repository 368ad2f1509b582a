// Texts by category and key in the current culture, from the bundles under assets/Localization.
//
// Start-up picks the culture once. It has nothing to do with the language of the translated tables,
// which the player chooses on the language screen.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "core/csv/serializable_dictionary.h"
#include "engine/event.h"
#include "text/locale.h"

namespace lantern::Veldrin::Localization {

class Localization;

// One bundle: the texts of one category in one culture.
struct LanguageData {
  // By resource path without the extension. Nothing when there is none.
  static std::optional<LanguageData> Read(const std::string& path);

  CsvTools::StringStringDictionary data;
};

class LocalizeProvider {
 public:
  explicit LocalizeProvider(const Localization& owner) : localization(owner) {}

  // Empty when the bundle or the key is missing.
  std::string Get(const std::string& category, const std::string& key);
  // Throws std::invalid_argument for an empty category, and for one that is already loaded.
  std::optional<LanguageData> Load(const std::string& category) const;
  bool IsContain(const std::string& category) const { return data.contains(category); }
  void ClearData() { data.clear(); }

 private:
  const Localization& localization;
  std::map<std::string, std::optional<LanguageData>> data;
};

class Localization {
 public:
  Localization() = default;
  Localization(const Localization&) = delete;

  static Localization& Current();

  const CultureInfo& localCultureInfo() const { return cultureInfo; }
  // Texts already on the screen stay as they are.
  void SetLocalCultureInfo(const CultureInfo& culture);

  std::string Get(const std::string& category, const std::string& key) {
    return localizeProvider.Get(category, key);
  }

  void AddCultureInfoChanged(const Living* owner, std::function<void(Localization&)> handler);
  void RemoveCultureInfoChanged(const Living* owner);

  LocalizeProvider localizeProvider{*this};

 private:
  CultureInfo cultureInfo = Locale::DefaultCultureInfo;
  std::mutex cultureInfoLock;  // Of the handlers.
  Event<Localization&> CultureInfoChanged;
};

namespace R::localize {

inline std::string play() { return Localization::Current().Get("localize", "play"); }
inline std::string store() { return Localization::Current().Get("localize", "store"); }
inline std::string no_ads() { return Localization::Current().Get("localize", "no_ads"); }
inline std::string battle() { return Localization::Current().Get("localize", "battle"); }
inline std::string library() { return Localization::Current().Get("localize", "library"); }
inline std::string artifact() { return Localization::Current().Get("localize", "artifact"); }

}  // namespace R::localize
}  // namespace lantern::Veldrin::Localization
