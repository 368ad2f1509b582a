// The pictures of the powerups.
#pragma once

#include "engine/component.h"

namespace lantern {

struct Sprite;
namespace DBTypes {
struct POWERUPS;
}

class UIPowerupIcons final : public Component {
 public:
  // Takes every sprite from the game's art, where a powerup's is named after its id.
  UIPowerupIcons();

  // Null for no row, and for one without an icon.
  const Sprite* FetchSprite(const DBTypes::POWERUPS* powerup) const;

  // The four elements.
  const Sprite* fire_icon = nullptr;
  const Sprite* ice_icon = nullptr;
  const Sprite* lightning_icon = nullptr;
  const Sprite* poison_icon = nullptr;

  const Sprite* fire_health = nullptr;
  const Sprite* fire_multiply = nullptr;
  const Sprite* fire_storm = nullptr;
  const Sprite* ice_blizzard = nullptr;
  const Sprite* ice_freeze = nullptr;
  const Sprite* ice_multiplier = nullptr;
  const Sprite* light_multiply = nullptr;
  const Sprite* light_shield = nullptr;
  const Sprite* light_storm = nullptr;
  const Sprite* poison_acidrain = nullptr;
  const Sprite* poison_berserker = nullptr;
  const Sprite* poison_multiply = nullptr;
};

}  // namespace lantern
