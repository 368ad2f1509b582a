/*
 * Gives an animation state its text name by using the state's value as an index into a fixed
 * table.
 */
#include "battle/animation_state.h"

#include <iterator>

namespace lantern {

std::string_view NameOf(eAnimationState state) {
  static constexpr std::string_view kNames[] = {
      "Init", "Idle",      "Run",      "Hit",        "Normal",          "Combo",
      "Util", "Die",       "PlusCoin", "PlusDamage", "PlusHP",          "Eat",
      "Win",  "ShockWave", "Fatality", "Dizzy",      "DeathByFatality", "Mercy",
      "Count"};
  // Count has an entry too, hence the + 1.
  static_assert(std::size(kNames) == static_cast<int>(eAnimationState::Count) + 1);
  return kNames[static_cast<int>(state)];
}

}  // namespace lantern
