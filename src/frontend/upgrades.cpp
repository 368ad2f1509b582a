/*
 * Derives price and affordability from one shared cost curve, and values from straight lines in
 * the level.
 */
#include "frontend/upgrades.h"

#include <cmath>
#include <cstdint>

#include "core/saturate.h"

namespace lantern {
namespace {

// Single precision on purpose: the second health level costs exactly 75.
float Cost(Upgrade upgrade, int level) {
  const float growth = std::pow(1.2f, static_cast<float>(level - 1));
  return upgrade == Upgrade::kAttack ? 75 * growth + 20 : 50 * growth + 15;
}

}  // namespace

int UpgradeValue(Upgrade upgrade, int level) {
  // Widened first, since level * 108 can exceed int; the result is then clamped.
  const std::int64_t wide = level;
  if (upgrade == Upgrade::kOfflineEarnings) return SaturateToInt(wide * 108 - 73);
  return SaturateToInt(upgrade == Upgrade::kAttack ? wide + 9 : wide * 10 + 90);
}

int UpgradePrice(Upgrade upgrade, int level) { return SaturateToInt(Cost(upgrade, level)); }

bool CanAfford(Upgrade upgrade, int level, int gold) {
  // Health level 4 costs 50 * 1.728 + 15 = 101.4, so the price reads 101 while 102 gold are
  // needed.
  return static_cast<double>(Cost(upgrade, level)) <= gold;
}

}  // namespace lantern
