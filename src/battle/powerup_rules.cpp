/*
 * Works out a powerup's price and strength from its data row, the game tables and the player's
 * inventory. Apart from Unlock, the functions only read. Level-dependent values go through Level
 * and AtLevel, and the two element functions share Counterpart, so they agree on which elements
 * pair up.
 */
#include "battle/powerup_rules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/strings.h"
#include "data/db.h"
#include "progress/inventory.h"

namespace lantern::WVKExtentionPOWERUPS {
namespace {

using DBTypes::POWERUPS;
using EnemyElement = DBTypes::ENEMIES::eElement;

constexpr int kPriceStep = 500;

// These grow with the hero's attack.
constexpr std::array<std::string_view, 4> kStorms = {"FIREBALLSTORM", "BLIZZARD", "LIGHTSTORM",
                                                     "ACIDRAIN"};

// Levels count from 1 and are clamped to the table: with three entries, level 2 reads the second,
// level 5 the last and level 0 the first. An empty table gives a default value.
template <typename T>
T AtLevel(const std::vector<T>& per_level, int level) {
  if (per_level.empty()) return {};
  return per_level[std::clamp(level, 1, static_cast<int>(per_level.size())) - 1];
}

std::optional<POWERUPS::eElement> Counterpart(EnemyElement enemy) {
  switch (enemy) {
    case EnemyElement::CHEESE:
      return POWERUPS::eElement::CHEESE;
    case EnemyElement::CANDY:
      return POWERUPS::eElement::CANDY;
    case EnemyElement::POTATOFIRING:
      return POWERUPS::eElement::POTATOFIRING;
    case EnemyElement::COCA:
      return POWERUPS::eElement::COCA;
    default:
      return std::nullopt;
  }
}

}  // namespace

int Cost(const POWERUPS& powerup) {
  // With a growth of 1.5 and a base cost of 1500, the steps are 2250 / 500 = 4.5, which rounds to
  // 4 and gives 2000.
  const float growth =
      DB::GAMEDATA()[0].powerupLevelCostModifier * static_cast<float>(Inventory::Level()) + 1;
  // Single precision, and halves go to the even side: level 5 still pays 2000, level 15 pays 3000.
  const float steps = std::nearbyint(growth * static_cast<float>(powerup.cost) / kPriceStep);
  return SaturatingMultiply(SaturateToInt(steps), kPriceStep);
}

int Level(const POWERUPS& powerup) { return Inventory::PowerupLevel(powerup.ID); }

void Unlock(const POWERUPS& powerup) {
  if (Level(powerup) != 0) return;
  Inventory::Add("Powerups", 1, powerup.ID);
  Inventory::Add("Stock", 1, powerup.ID);
  Inventory::NewlyUnlockedPowerup.Set(true);
}

int DurationAtLevel(const POWERUPS& powerup, int level) {
  return AtLevel(powerup.Duration, level < 0 ? Level(powerup) : level);
}

float DamageValue(const POWERUPS& powerup) {
  const int level = Level(powerup);
  if (level == 0) return 0;
  const float damage = AtLevel(powerup.AttackDamage, level);
  if (std::ranges::count(kStorms, powerup.ID) == 0) return damage;
  // An attack level past the table's end uses its last row. A storm of damage 2 with an Attack of
  // 9 there deals 2 * 10 = 20.
  const int row = std::min(Inventory::LevelAtt(), DB::HERO_LEVELS().Length() - 1);
  return damage * static_cast<float>(DB::HERO_LEVELS()[row].Attack + 1);
}

std::optional<std::vector<unsigned>> AttackFramesIndex(const POWERUPS& powerup) {
  const int level = Level(powerup);
  if (powerup.AttackFrames.empty() || level == 0 || powerup.AttackDamage.empty())
    return std::nullopt;
  std::vector<unsigned> frames;
  // Levels are split by bars and frames by commas: "3,5|4,6" at level 2 gives 4 and 6. A frame
  // that does not parse makes value() throw.
  for (const std::string& frame : Split(AtLevel(Split(powerup.AttackFrames, '|'), level), ','))
    frames.push_back(static_cast<unsigned>(ParseUnsignedLong(frame).value()));
  return frames;
}

bool InstantAttack(const POWERUPS& powerup) { return powerup.Duration == std::vector{1}; }

bool MatchesElement(POWERUPS::eElement element, EnemyElement enemy) {
  // An enemy without a counterpart matches nothing, not even the CANDY that FromEnemyElement gives
  // for it.
  return Counterpart(enemy) == element;
}

POWERUPS::eElement FromEnemyElement(EnemyElement enemy) {
  return Counterpart(enemy).value_or(POWERUPS::eElement::CANDY);
}

}  // namespace lantern::WVKExtentionPOWERUPS
