/*
 * Serves texts by category and key, reading a category's JSON bundle at its first request and
 * keeping it until the culture changes. Localization holds the culture, and its LocalizeProvider
 * reads it back to form the path. A text that cannot be found comes back empty, with a warning in
 * the log.
 */
#include "text/localization.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "core/strings.h"
#include "core/utils.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/run_state.h"

namespace lantern::Veldrin::Localization {

std::optional<LanguageData> LanguageData::Read(const std::string& path) {
  const auto text = Resources::TryRead(path + ".json");
  if (!text) return std::nullopt;
  try {
    LanguageData bundle;
    bundle.data.merge(nlohmann::json::parse(*text).get<std::map<std::string, std::string>>());
    return bundle;
  } catch (const nlohmann::json::exception& error) {
    throw FatalError(fmt::format("the texts in {}.json are damaged: {}", path, error.what()));
  }
}

std::string LocalizeProvider::Get(const std::string& category, const std::string& key) {
  // A missing bundle is stored too, as an empty optional, so its file is tried once per culture
  // and not at each request.
  if (!IsContain(category)) data.emplace(category, Load(category));
  const auto& bundle = data.at(category);
  if (bundle && bundle->data.contains(key)) return bundle->data.at(key);
  Log::Warning(fmt::format("Key is not exist: {}-{} {}", category, key,
                           bundle ? "(not in the bundle)" : "(no such bundle)"));
  return "";
}

std::optional<LanguageData> LocalizeProvider::Load(const std::string& category) const {
  if (category.empty()) throw std::invalid_argument("category is empty");
  if (IsContain(category)) throw std::invalid_argument("category is exist: " + category);
  std::string folder = ToLowerAscii(localization.localCultureInfo());
  // The folder has neither capitals nor hyphens: "zh-CN" with the category "localize" leads to
  // Localization/zhcn/localize.
  std::erase(folder, '-');
  return LanguageData::Read(fmt::format("Localization/{}/{}", folder, category));
}

Localization& Localization::Current() {
  // Guards only the lookup of the instance, not what callers then do with it.
  static std::mutex InstanceLock;
  const std::scoped_lock lock(InstanceLock);
  return RunState<Localization>();
}

void Localization::SetLocalCultureInfo(const CultureInfo& culture) {
  if (culture.empty() || culture == cultureInfo) return;
  // The old bundles go and the new culture is set before the handlers run, so a handler that asks
  // for a text gets the new one.
  localizeProvider.ClearData();
  cultureInfo = culture;
  Utils::Log("language: " + culture);

  // Raised on a copy and outside the lock, so that a handler may remove itself.
  std::unique_lock lock(cultureInfoLock);
  const auto changed = CultureInfoChanged;
  lock.unlock();
  changed(*this);
}

void Localization::AddCultureInfoChanged(const Living* owner,
                                         std::function<void(Localization&)> handler) {
  const std::scoped_lock lock(cultureInfoLock);
  CultureInfoChanged.Add(owner, std::move(handler));
}

void Localization::RemoveCultureInfoChanged(const Living* owner) {
  const std::scoped_lock lock(cultureInfoLock);
  CultureInfoChanged.Remove(owner);
}

}  // namespace lantern::Veldrin::Localization
