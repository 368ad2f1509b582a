// For things that cover the whole game, as an advertisement or a film does.
//
// While a Takeover is enabled, only its own object and those below it get frames and touches. Game
// time stands still without the time scale being touched, so what runs under it counts real time.
// The one enabled last wins.
#pragma once

#include "engine/component.h"

namespace lantern {

class Takeover final : public Component {
 public:
  static bool InForce();
  // Whether the object gets frames at the moment.
  static bool Allows(const Object& object);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace lantern
