/*
 * Checks the stored player settings from two sides: raw keys written through Prefs, and the typed
 * entries of PlayerDataPrefs that read and write the same store. One test feeds in bad raw values,
 * one follows writes to the listeners of a screen, and one shows which keys change when the map
 * front end is chosen. A TestWorld has to exist before a setting is touched.
 */
#include "progress/player_data_prefs.h"

#include <gmock/gmock.h>

#include <limits>

#include "core/front_end.h"
#include "engine/prefs.h"
#include "support/test_world.h"

namespace lantern {
namespace {

TEST(Preferences, WhatIsMissingOrOutOfRangeReadsAsTheDefault) {
  const TestWorld world;
  EXPECT_EQ(PlayerDataPrefs::CURRENT_GOLD(), 1050);
  // Text under a key that should hold a number counts as missing, so the gold stays at 1050.
  Prefs::SetString("CURRENT_GOLD", "lots");
  Prefs::SetInt("CURRENT_LEVEL", -1);
  // One past the last hero: 11 falls back to 0, while 10 is accepted below.
  Prefs::SetInt("CURRENT_HERO", 11);
  Prefs::SetInt("CURRENT_LEVEL_HP", 0);
  Prefs::SetInt("OFFLINE_TIME_MINUTES", -5);
  EXPECT_EQ(PlayerDataPrefs::CURRENT_GOLD(), 1050);
  EXPECT_EQ(PlayerDataPrefs::CURRENT_LEVEL(), 0);
  EXPECT_EQ(PlayerDataPrefs::CURRENT_HERO(), 0);
  EXPECT_EQ(PlayerDataPrefs::CURRENT_LEVEL_HP(), 1);
  EXPECT_EQ(PlayerDataPrefs::OFFLINE_TIME_MINUTES(), -5) << "a clock set back is owed";
  PlayerDataPrefs::CURRENT_HERO.Set(10);
  EXPECT_EQ(PlayerDataPrefs::CURRENT_HERO(), 10);
}

TEST(Preferences, AWriteReachesTheScreenThatShowsIt) {
  const TestWorld world;
  const Object& screen = Object::Create("Screen");
  // One list for the three listeners, so the order between different settings is checked as well.
  std::vector<std::pair<std::string, int>> shown;
  PlayerDataPrefs::onGoldSet().Add(&screen, [&](int value) { shown.emplace_back("gold", value); });
  PlayerDataPrefs::onHealthLevelSet().Add(&screen,
                                          [&](int value) { shown.emplace_back("health", value); });
  PlayerDataPrefs::onAttackLevelSet().Add(&screen,
                                          [&](int value) { shown.emplace_back("attack", value); });

  constexpr int kMost = std::numeric_limits<int>::max();
  PlayerDataPrefs::CURRENT_LEVEL_ATK.Set(3);
  // Gold starts at 1050, so adding the largest int would overflow; the sum has to stop at that
  // largest value.
  PlayerDataPrefs::CURRENT_GOLD.Add(kMost);
  EXPECT_THAT(shown,
              testing::ElementsAre(testing::Pair("attack", 3), testing::Pair("gold", kMost)));
}

TEST(Preferences, TheWorldMapHasALevelOfItsOwnButSharesTheGold) {
  const TestWorld world;
  ChooseFrontEnd(FrontEnd::kMap);
  // The plain key holds 40, but on the map the level is read from MAP_CURRENT_LEVEL, which is
  // still unset and gives 0.
  Prefs::SetInt("CURRENT_LEVEL", 40);
  EXPECT_EQ(PlayerDataPrefs::CURRENT_LEVEL(), 0);
  PlayerDataPrefs::CURRENT_LEVEL.Set(3);
  PlayerDataPrefs::CURRENT_GOLD.Set(9);
  EXPECT_EQ(Prefs::GetInt("MAP_CURRENT_LEVEL"), 3);
  EXPECT_EQ(Prefs::GetInt("CURRENT_LEVEL"), 40);
  EXPECT_EQ(Prefs::GetInt("CURRENT_GOLD"), 9);
}

}  // namespace
}  // namespace lantern
