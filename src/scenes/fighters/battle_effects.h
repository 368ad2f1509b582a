// What the battle's pooled effects look like.
#pragma once

#include <span>
#include <string_view>

namespace lantern {

class Object;

// The names of the BattleEffType members, in their order: "ImpactNormal" to "VFX_Healing".
std::span<const std::string_view> BattleEffectNames();

// Gives `root` the look of the named effect, which plays whenever the root is activated. Under a
// fighter it faces the way that fighter does and keeps to its plane, however the root is turned.
void BuildBattleEffect(Object& root, std::string_view name);

}  // namespace lantern
