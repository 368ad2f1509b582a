/*
 * Checks how a powerup's price, damage, attack frames and duration follow from the player's
 * progress. The rules read that progress from the inventory, so a test stores a level there before
 * it asks.
 */
#include "battle/powerup_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/db.h"
#include "progress/inventory.h"
#include "support/test_world.h"

namespace lantern {
namespace {

using namespace WVKExtentionPOWERUPS;
using testing::ElementsAre;
using testing::Optional;

TEST(PowerupRules, PricesRiseInStepsWithHalvesGoingToTheEvenSide) {
  TestWorld world;
  // The price is 2000 plus 500 for each ten levels, rounded to the nearest ten. Level 15 is 1.5
  // tens and goes up to 2, giving 3000; level 25 is 2.5 and goes down to 2, giving 3000 again.
  const std::pair<int, int> prices[] = {{0, 2000},  {5, 2000},  {6, 2500},  {14, 2500}, {15, 3000},
                                        {25, 3000}, {26, 3500}, {35, 4000}, {45, 4000}, {55, 5000},
                                        {65, 5000}, {75, 6000}, {85, 6000}, {94, 6500}, {95, 7000}};
  for (const auto& [level, price] : prices) {
    Inventory::Level.Set(level);
    EXPECT_EQ(Cost(DB::POWERUPS().FREEZE()), price) << "at level " << level;
  }
}

TEST(PowerupRules, APowerupWorksOnceUnlockedAndGrowsWithThePlayer) {
  TestWorld world;
  const auto& storm = DB::POWERUPS().FIREBALLSTORM();
  EXPECT_EQ(DamageValue(storm), 0);
  EXPECT_FALSE(AttackFramesIndex(storm));

  Unlock(storm);
  Unlock(storm);
  EXPECT_EQ(Inventory::GetPowerupStock(storm.ID), 1);
  EXPECT_TRUE(Inventory::NewlyUnlockedPowerup());

  Inventory::Level.Set(20);
  Inventory::LevelAtt.Set(3);
  EXPECT_THAT(AttackFramesIndex(storm), Optional(ElementsAre(10, 14, 17)));
  // The attack comes from the row for LevelAtt, while the frames grow with Level. Setting 3 and 20
  // shows up a mix-up of the two.
  EXPECT_EQ(DamageValue(storm), 26 * (DB::HERO_LEVELS()[3].Attack + 1));
  Inventory::Level.Set(100);
  EXPECT_THAT(AttackFramesIndex(storm), Optional(ElementsAre(10, 14, 17, 20)));
}

TEST(PowerupRules, DurationsStayWithinTheirList) {
  TestWorld world;
  DBTypes::POWERUPS spell;
  spell.ID = "SPELL";
  spell.Duration = {1, 4, 6};
  Unlock(spell);
  Inventory::Level.Set(29);
  EXPECT_EQ(DurationAtLevel(spell, 0), 1);
  // A position past the end is held to the last entry. With -1 the player's level chooses instead,
  // and 29 leads to the middle one.
  EXPECT_EQ(DurationAtLevel(spell, 5), 6);
  EXPECT_EQ(DurationAtLevel(spell, -1), 4);
  EXPECT_FALSE(InstantAttack(spell));
}

TEST(PowerupRules, ElementsCorrespondByName) {
  using Own = DBTypes::POWERUPS::eElement;
  using Enemy = DBTypes::ENEMIES::eElement;
  EXPECT_TRUE(MatchesElement(Own::CHEESE, Enemy::CHEESE));
  EXPECT_EQ(FromEnemyElement(Enemy::CAKE), Own::CANDY);
  EXPECT_FALSE(MatchesElement(Own::CANDY, Enemy::CAKE));
}

}  // namespace
}  // namespace lantern
