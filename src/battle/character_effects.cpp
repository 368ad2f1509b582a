/*
 * Answers questions about a character by searching the effects on its child objects afresh at each
 * call, with nothing cached. The searches by powerup share FirstWhosePowerup, which returns the
 * first match or null; the yes-or-no questions let that pointer turn into a bool.
 */
#include "battle/character_effects.h"

#include <algorithm>

#include "battle/character.h"
#include "battle/special_effects.h"

namespace lantern::WVKExtentionCharacters {
namespace {

// A nuke's effect has no powerup, and matches nothing.
template <typename Test>
WVKSpecialEffects* FirstWhosePowerup(const WVKCharacterBase& character, Test test) {
  for (WVKSpecialEffects* effect : CurrentEffects(character)) {
    if (effect->powerup && test(*effect->powerup)) return effect;
  }
  return nullptr;
}

}  // namespace

std::vector<WVKSpecialEffects*> CurrentEffects(const WVKCharacterBase& character) {
  return character.object().GetAllInChildren<WVKSpecialEffects>(true);
}

WVKSpecialEffects* FetchEffect(const WVKCharacterBase& character,
                               DBTypes::POWERUPS::eElement element) {
  return FirstWhosePowerup(character,
                           [element](const auto& row) { return row.Element == element; });
}

bool IsInflictedWith(const WVKCharacterBase& character, const DBTypes::POWERUPS& powerup) {
  // Compares addresses, not contents: the caller must pass the very row that the effect points to,
  // as an equal copy would not match.
  return FirstWhosePowerup(character, [&powerup](const auto& row) { return &row == &powerup; });
}

bool ShouldBeFrozen(const WVKCharacterBase& character) {
  return FirstWhosePowerup(character, [](const auto& row) { return row.PauseIdle; });
}

Color EffectTintColor(const WVKCharacterBase& character) {
  const auto effects = CurrentEffects(character);
  // Only the first effect is asked. If that is a nuke's, the answer is clear even when a later
  // effect has a tint.
  if (effects.empty() || !effects.front()->powerup) return kClear;
  const std::vector<float>& tint = effects.front()->powerup->TintColor;
  // Fewer than four numbers give clear; numbers past the fourth are ignored.
  return tint.size() < 4 ? kClear : Color{tint[0], tint[1], tint[2], tint[3]};
}

}  // namespace lantern::WVKExtentionCharacters
