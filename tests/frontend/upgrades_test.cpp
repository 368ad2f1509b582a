/*
 * Fixes the prices and values of the upgrades as plain numbers, so that a change to the formulas
 * shows up here. It also covers the limits of the price at very high levels.
 */
#include "frontend/upgrades.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

namespace lantern {
namespace {

TEST(Upgrades, TheFirstTenLevelsCostAndGiveWhatTheEconomyIsTunedFor) {
  constexpr std::array kHealth = {65, 75, 87, 101, 118, 139, 164, 194, 229, 272};
  constexpr std::array kAttack = {95, 110, 128, 149, 175, 206, 243, 288, 342, 406};
  for (int level = 1; level <= 10; ++level) {
    SCOPED_TRACE(level);
    EXPECT_EQ(UpgradePrice(Upgrade::kHealth, level), kHealth[level - 1]);
    // Offline earnings share the price list of health but not its values.
    EXPECT_EQ(UpgradePrice(Upgrade::kOfflineEarnings, level), kHealth[level - 1]);
    EXPECT_EQ(UpgradePrice(Upgrade::kAttack, level), kAttack[level - 1]);
  }
  EXPECT_EQ(UpgradeValue(Upgrade::kOfflineEarnings, 10), 1007);
  EXPECT_EQ(UpgradeValue(Upgrade::kAttack, 10), 19);
  EXPECT_EQ(UpgradeValue(Upgrade::kHealth, 10), 190);
}

TEST(Upgrades, AffordingGoesByTheUnroundedCost) {
  // Level 4 is shown at 101 but really costs a little more, so 101 coins are not enough and 102
  // are.
  EXPECT_FALSE(CanAfford(Upgrade::kHealth, 4, 101));
  EXPECT_TRUE(CanAfford(Upgrade::kHealth, 4, 102));
  EXPECT_TRUE(CanAfford(Upgrade::kHealth, 2, 75));
}

TEST(Upgrades, AbsurdLevelsNeverTurnCheap) {
  for (const int level : {120, 1000, INT_MAX}) {
    // The price is held at INT_MAX instead of overflowing into small or negative numbers, and even
    // a purse of INT_MAX does not pay for it.
    EXPECT_EQ(UpgradePrice(Upgrade::kAttack, level), INT_MAX);
    EXPECT_FALSE(CanAfford(Upgrade::kAttack, level, INT_MAX));
  }
}

}  // namespace
}  // namespace lantern
