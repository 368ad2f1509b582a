// Loads each resource once per scene, and remembers also the ones that were missing.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/singleton.h"

namespace lantern {

struct SoundData;

namespace ResourcesFolderPath {

inline constexpr std::string_view FOLDER_CONFIGURATION = "Configuration/";
inline constexpr std::string_view FOLDER_WORLD_MAP = "Configuration/WorldMap/";
inline constexpr std::string_view FOLDER_ICON_CARD = "Textures/IconCard/";
inline constexpr std::string_view FOLDER_PLAYER = "Prefabs/Player/";

}  // namespace ResourcesFolderPath

class LoadResourcesController final : public SingletonMono<LoadResourcesController> {
 public:
  // An asset type reads itself: `static std::shared_ptr<const T> Read(const std::string& path)`,
  // null when there is none. A resource first loaded as another type gives null too.
  template <typename T>
  std::shared_ptr<const T> Load(std::string_view path, std::string_view fileName) {
    const auto [entry, is_new] = resourceCache.try_emplace(std::string(path).append(fileName));
    if (is_new) entry->second = T::Read(entry->first);
    const auto* asset = std::any_cast<std::shared_ptr<const T>>(&entry->second);
    return asset ? *asset : nullptr;
  }

  template <typename T = SoundData>
  std::shared_ptr<const T> LoadSoundData() {
    return Load<T>(ResourcesFolderPath::FOLDER_CONFIGURATION, "SoundData");
  }

 private:
  std::map<std::string, std::any> resourceCache;
};

}  // namespace lantern
