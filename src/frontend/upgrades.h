// The three permanent upgrades: what each level gives and what the next one costs. Levels count
// from 1 and have no upper bound.
#pragma once

namespace lantern {

enum class Upgrade { kOfflineEarnings, kAttack, kHealth };

// Gold per hour away, damage per swing, or maximum health.
int UpgradeValue(Upgrade upgrade, int level);

// What it takes to leave `level`, as shown and as charged.
int UpgradePrice(Upgrade upgrade, int level);

// Goes by the cost before its fraction is cut off, so it can ask for one coin more than the price.
bool CanAfford(Upgrade upgrade, int level, int gold);

}  // namespace lantern
