// The progress of the single-scene game, each value a preference of its own.
//
//   PlayerDataPrefs::CURRENT_GOLD()   PlayerDataPrefs::CURRENT_HERO.Set(3)
//   PlayerDataPrefs::CURRENT_GOLD.Add(reward)
//
// A stored value that is out of range, or no whole number, reads as the default.
#pragma once

#include <string>
#include <string_view>

#include "core/singleton.h"
#include "engine/event.h"

namespace lantern {

struct IntPreference {
  int operator()() const;
  void Set(int value) const;
  void Add(int amount) const;  // Saturates.

  std::string_view key;
  int fallback = 0;
  bool (*is_valid)(int value) = nullptr;
  Event<int>& (*on_set)() = nullptr;
  // Where the world map keeps a value of its own, so as to leave the other front end's alone.
  std::string_view map_key = {};
};

class PlayerDataPrefs : public SingletonMonoDontDestroy<PlayerDataPrefs> {
  static bool IsLevel(int value) { return value >= 0; }
  static bool IsUpgradeLevel(int value) { return value >= 1; }
  static bool IsHero(int value);

 public:
  // Raised with the new value by every write, for the screens that show it.
  static Event<int>& onGoldSet();
  static Event<int>& onHealthLevelSet();
  static Event<int>& onAttackLevelSet();

  static constexpr IntPreference CURRENT_GOLD{"CURRENT_GOLD", 1050, nullptr, onGoldSet};
  // The next level to play, counted from 0.
  static constexpr IntPreference CURRENT_LEVEL{"CURRENT_LEVEL", 0, IsLevel, nullptr,
                                               "MAP_CURRENT_LEVEL"};
  static constexpr IntPreference CURRENT_HERO{"CURRENT_HERO", 0, IsHero};
  static constexpr IntPreference CURRENT_LEVEL_HP{"CURRENT_LEVEL_HP", 1, IsUpgradeLevel,
                                                  onHealthLevelSet};
  static constexpr IntPreference CURRENT_LEVEL_ATK{"CURRENT_LEVEL_ATK", 1, IsUpgradeLevel,
                                                   onAttackLevelSet};
  static constexpr IntPreference CURRENT_LEVEL_OFFLINE_EARN{"CURRENT_LEVEL_OFFLINE_EARN", 1,
                                                            IsUpgradeLevel};
  static constexpr IntPreference OFFLINE_TIME_MINUTES{"OFFLINE_TIME_MINUTES", 0};
  static constexpr IntPreference SOUND_ON{"SOUND_ON", 1};
  static constexpr IntPreference MUSIC_ON{"MUSIC_ON", 1};
  static constexpr IntPreference HERO_0_UNLOCK{"HERO_0_UNLOCK", 0};
  static constexpr IntPreference HERO_1_UNLOCK{"HERO_1_UNLOCK", 0};
  static constexpr IntPreference HERO_2_UNLOCK{"HERO_2_UNLOCK", 0};
  static constexpr IntPreference HERO_3_UNLOCK{"HERO_3_UNLOCK", 0};
  static constexpr IntPreference HERO_4_UNLOCK{"HERO_4_UNLOCK", 0};

  // The key that holds 1 once the skin in that row of the hero table is unlocked.
  static std::string HeroUnlockKey(int hero);
};

}  // namespace lantern
