// Gameplay constants, the game's own (silent) diagnostics, and a few lookups.
#pragma once

#include <string_view>

#include "engine/object.h"

namespace lantern {
namespace Utils {

inline constexpr int WIN_REWARD = 20;
inline constexpr int COOLDOWN_REFRESH = 20;
inline constexpr int BONUS_DAMAGE = 2;
inline constexpr int BONUS_DAMAGE_COUNT = 1;
inline constexpr int MAKE_BONUSTILE_COUNT = 3;
inline constexpr int BOMB_TO_EXPLODE = 3;
inline constexpr int MOVE_TIME_MAKE_BOMB = 5;

// Silent on purpose: this is chatter for a developer with a breakpoint. What a player or a bug
// report needs goes to the engine's log.
inline void Log(std::string_view /*message*/) {}
inline void LogWarning(std::string_view /*message*/) {}
inline void LogError(std::string_view /*message*/) {}

// Both search the root and everything below it, inactive objects included.
Object* GetObjectByName(Object* root, std::string_view name);

template <typename T>
T* GetComponentByName(Object& root, std::string_view name) {
  for (T* component : root.GetAllInChildren<T>(true)) {
    if (component->object().name == name) return component;
  }
  return nullptr;
}

}  // namespace Utils

namespace UIUtilities {

// From "RRGGBB".
Color HexToColor(std::string_view hex);
// Whether the screen is at least 1.9 times as tall as it is wide.
bool CheckIphoneX();

}  // namespace UIUtilities

class SelfDestruct final : public Component {
 public:
  explicit SelfDestruct(float time_to_live = 0.25f) : time_to_live(time_to_live) {}
  void Start() override { object().DestroyAfter(time_to_live); }

  float time_to_live;
};

class DontDestroy final : public Component {
 public:
  void Start() override { object().KeepAcrossScenes(); }
};

}  // namespace lantern
