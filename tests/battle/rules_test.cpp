/*
 * Pins down the arithmetic and the choices of a fight, from rewards and damage to swings, praise
 * and heals. The rules take what they need as arguments, even the random draw, so no world is
 * built here.
 */
#include "battle/rules.h"

#include <gmock/gmock.h>

#include <array>
#include <limits>

namespace lantern {
namespace {

using testing::ElementsAre;

TEST(BattleRules, KillReward) {
  const struct {
    int level;
    bool boss;
    int swings_left;
    int coins;
  } kCases[] = {
      {1, false, 0, 20},  {1, true, 0, 42},  {2, false, 0, 32},   {5, true, 0, 150},
      {6, false, 0, 82},  {6, true, 0, 176}, {11, false, 0, 145}, {26, false, 0, 335},
      {26, true, 0, 722}, {1, false, 3, 26}, {5, true, 2, 159},
  };
  // Swings left over raise the pay, but not by a flat sum: three add 6 to the 20 of level 1, and
  // two add 9 to the boss's 150 at level 5.
  for (const auto& [level, boss, swings_left, coins] : kCases) {
    EXPECT_EQ(KillReward(level, boss, swings_left), coins) << "level " << level;
  }
}

TEST(BattleRules, AHugeAttackLevelDoesNotWrapAround) {
  // Plain int arithmetic would overflow from here, so the results have to stop at the maximum.
  constexpr int kMost = std::numeric_limits<int>::max();
  EXPECT_THAT(SwingDamages(2, HeroDamageAt(kMost), "x5"), ElementsAre(kMost, kMost));
  EXPECT_EQ(HeroHealthAt(kMost), kMost);
}

TEST(BattleRules, FinishingSwing) {
  using enum eAnimationState;
  EXPECT_EQ(FinishingSwing(4, false, 0), Normal);
  EXPECT_EQ(FinishingSwing(5, false, 0), Combo);
  EXPECT_EQ(FinishingSwing(2, true, 3), Util);
  EXPECT_EQ(FinishingSwing(2, true, 4), Combo);
}

TEST(BattleRules, NoSwingLooksLikeTheOneBefore) {
  for (int draw = 0; draw < 5; ++draw) {
    EXPECT_THAT(NextSwingVariant(draw, draw), testing::AllOf(testing::Ne(draw), testing::Ge(0)));
    // With -1 there is no earlier swing to avoid, so the draw stands.
    EXPECT_EQ(NextSwingVariant(draw, -1), draw);
  }
}

TEST(BattleRules, PraiseGoesByTheLongestChainButIgnoresCake) {
  constexpr std::array kThresholds = {4, 7, 10, 13};
  const std::pair<std::array<int, 6>, int> kCases[] = {
      {{0, 3, 0, 0, 0, 0}, -1}, {{0, 0, 0, 4, 0, 0}, 0},  {{5, 0, 0, 0, 14, 0}, 0},
      {{0, 0, 9, 0, 0, 0}, 1},  {{0, 13, 0, 0, 0, 0}, 3},
  };
  // The 14 at position 4 would earn level 3 but is ignored, so the 5 at position 0 decides and
  // gives level 0.
  for (const auto& [counts, level] : kCases) EXPECT_EQ(PraiseLevel(counts, kThresholds), level);
}

TEST(BattleRules, HealsAndNukesRoundDown) {
  EXPECT_EQ(WalkingHeal(100), 4);
  // Four percent of 190 is 7.6.
  EXPECT_EQ(WalkingHeal(190), 7);
  EXPECT_EQ(NukeDamageToHero(100), 70);
  for (const auto& [stages, damage] :
       {std::pair{39, 1500}, {40, 10000}, {80, 20000}, {149, 20000}, {150, 0}}) {
    EXPECT_EQ(NukeDamageToEnemies(stages), damage);
  }
}

}  // namespace
}  // namespace lantern
