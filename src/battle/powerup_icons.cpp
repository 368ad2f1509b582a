/*
 * Loads a sprite for each element and each listed powerup when the component is built, then finds
 * a powerup's sprite by its id. Loading and lookup walk the same table of ids and members, so the
 * two cannot disagree.
 */
#include "battle/powerup_icons.h"

#include "data/powerups.h"
#include "engine/sprite.h"

namespace lantern {
namespace {

struct IconOfPowerup {
  const char* id;
  const Sprite* UIPowerupIcons::*icon;
};

// A new powerup needs a row here as well as a member in the class. Without the row its sprite is
// not loaded, and FetchSprite answers null for it.
constexpr IconOfPowerup kIcons[] = {
    {"FIREBALLSTORM", &UIPowerupIcons::fire_storm},
    {"FIREDAMMULTIPLY", &UIPowerupIcons::fire_multiply},
    {"HEALTHBOOST", &UIPowerupIcons::fire_health},
    {"BLIZZARD", &UIPowerupIcons::ice_blizzard},
    {"FREEZE", &UIPowerupIcons::ice_freeze},
    {"ICEDAMMULTIPLY", &UIPowerupIcons::ice_multiplier},
    {"LIGHTDAMMULTIPLY", &UIPowerupIcons::light_multiply},
    {"LIGHTSHIELD", &UIPowerupIcons::light_shield},
    {"LIGHTSTORM", &UIPowerupIcons::light_storm},
    {"ACIDRAIN", &UIPowerupIcons::poison_acidrain},
    {"BERSERKER", &UIPowerupIcons::poison_berserker},
    {"POISONMULTIPLY", &UIPowerupIcons::poison_multiply},
};

}  // namespace

UIPowerupIcons::UIPowerupIcons()
    : fire_icon(Sprite::Load("powerups/fire")),
      ice_icon(Sprite::Load("powerups/ice")),
      lightning_icon(Sprite::Load("powerups/lightning")),
      poison_icon(Sprite::Load("powerups/poison")) {
  for (const auto& [id, icon] : kIcons) this->*icon = Sprite::Load(std::string("powerups/") + id);
}

const Sprite* UIPowerupIcons::FetchSprite(const DBTypes::POWERUPS* powerup) const {
  for (const auto& [id, icon] : kIcons) {
    if (powerup && powerup->ID == id) return this->*icon;
  }
  return nullptr;
}

}  // namespace lantern
