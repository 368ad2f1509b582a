// What a character is doing. A state's name is also the name of its animation.
#pragma once

#include <cstdint>
#include <string_view>

namespace lantern {

enum class eAnimationState : std::uint8_t {
  Init,
  Idle,
  Run,
  Hit,
  Normal,
  Combo,
  Util,
  Die,
  PlusCoin,
  PlusDamage,
  PlusHP,
  Eat,
  Win,
  ShockWave,
  Fatality,
  Dizzy,
  DeathByFatality,
  Mercy,
  Count,
};

std::string_view NameOf(eAnimationState state);

}  // namespace lantern
