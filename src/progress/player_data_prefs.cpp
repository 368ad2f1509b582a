/*
 * Reads and writes single preferences and tells listeners about changes. Each access picks its key
 * first; a read then checks the value, and a write stores it and raises the event of the
 * preference, if it has one.
 */
#include "progress/player_data_prefs.h"

#include <fmt/core.h>

#include "core/front_end.h"
#include "core/saturate.h"
#include "data/db.h"
#include "engine/prefs.h"
#include "engine/run_state.h"

namespace lantern {
namespace {

struct Watchers {
  Event<int> gold;
  Event<int> health_level;
  Event<int> attack_level;
};

std::string_view KeyInUse(const IntPreference& preference) {
  return !preference.map_key.empty() && OnTheMap() ? preference.map_key : preference.key;
}

const TemplateEntry kTemplate("Managers/PlayerDataPrefs",
                              [](Object& root) { root.Add<PlayerDataPrefs>(); });

}  // namespace

int IntPreference::operator()() const {
  const int value = Prefs::GetInt(KeyInUse(*this), fallback);
  // The check is made on reading, not on writing. A stored CURRENT_LEVEL of -1 stays stored but
  // reads as 0.
  return !is_valid || is_valid(value) ? value : fallback;
}

void IntPreference::Set(int value) const {
  Prefs::SetInt(KeyInUse(*this), value);
  // Raised after the write, so a listener that reads the preference finds the new value.
  if (on_set) on_set()(value);
}

// Starts from the checked value: with no gold stored, adding 50 gives 1100.
void IntPreference::Add(int amount) const { Set(SaturatingAdd((*this)(), amount)); }

bool PlayerDataPrefs::IsHero(int value) { return value >= 0 && value < DB::HEROES().Length(); }

Event<int>& PlayerDataPrefs::onGoldSet() { return RunState<Watchers>().gold; }
Event<int>& PlayerDataPrefs::onHealthLevelSet() { return RunState<Watchers>().health_level; }
Event<int>& PlayerDataPrefs::onAttackLevelSet() { return RunState<Watchers>().attack_level; }

std::string PlayerDataPrefs::HeroUnlockKey(int hero) { return fmt::format("HERO_{}_UNLOCK", hero); }

}  // namespace lantern
