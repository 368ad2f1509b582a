// Questions about the powerup effects that sit on a character.
#pragma once

#include <vector>

#include "data/powerups.h"
#include "engine/math.h"

namespace lantern {

class WVKCharacterBase;
class WVKSpecialEffects;

namespace WVKExtentionCharacters {

// Those on inactive objects too.
std::vector<WVKSpecialEffects*> CurrentEffects(const WVKCharacterBase& character);
// The first of that element, or null.
WVKSpecialEffects* FetchEffect(const WVKCharacterBase& character,
                               DBTypes::POWERUPS::eElement element);
bool IsInflictedWith(const WVKCharacterBase& character, const DBTypes::POWERUPS& powerup);
bool ShouldBeFrozen(const WVKCharacterBase& character);
// The first effect's, or clear.
Color EffectTintColor(const WVKCharacterBase& character);

// No effect replaces another or wears off yet.
inline void DisablePreExistingEffect(const WVKCharacterBase& /*character*/) {}
inline void DecrementTimerOnEffects(const WVKCharacterBase& /*character*/) {}

}  // namespace WVKExtentionCharacters
}  // namespace lantern
