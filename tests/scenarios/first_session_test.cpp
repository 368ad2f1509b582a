/*
 * Plays the opening of the game by touch and checks what the player can reach, what is shown and
 * what is kept. The longest story runs from the tutorial through an upgrade and a skin to two
 * absences, so its later sums of gold build on the earlier ones. The shorter stories begin with a
 * new game or a prepared save and look at the settings, the pointer and offline earnings.
 */
#include <gtest/gtest.h>

#include "app/sight.h"
#include "engine/canvas.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "journey.h"

namespace lantern::journey {
namespace {

using Names = std::vector<std::string>;

// Comparing the whole list lets a story demand that exactly one control answers, or none at all
// when the list is empty.
Names WithinReach() {
  Names names;
  for (const SeenControl& control : VisibleControls()) {
    if (control.reachable) names.push_back(control.name);
  }
  return names;
}

TEST(FirstSession, LeadsFromTheTutorialToABoughtSkinAndIsAllThereTheNextTime) {
  Game game({.skip_loading = false});
  game.Ads("reward");
  game.Wait(1);
  EXPECT_TRUE(game.Shows("LOADING"));

  // Cells give the column first, so this chain goes from column 1 to column 2 in row 0, then on to
  // rows 1 and 2.
  game.WaitFor("tutorial", Game::Json::parse("[[1,0],[2,0],[2,1],[2,2]]"));
  PlayUntil(game, [&] { return game.State()["tutorial"].size() == 3; });
  PlayUntil(game, [&] {
    // PlayUntil itself only drags chains, so the condition has to tap this button when it appears.
    if (game.HasControl("MercyButton")) game.Tap("MercyButton");
    return game.State()["screen"] == "LevelWin";
  });
  game.Wait(2);
  EXPECT_TRUE(game.Shows("+45"));
  const int gold_before_reward = Gold(game);
  game.Tap("ContinueButton");

  game.Wait(2);
  EXPECT_EQ(Gold(game), gold_before_reward + 45);
  EXPECT_EQ(WithinReach(), Names{"UpgradeHPButton"});
  game.Tap("UpgradeHPButton");
  EXPECT_EQ(WithinReach(), Names{});
  game.Wait(1.6f);
  EXPECT_EQ(WithinReach(), Names{"ChangeSkinButton"});
  game.Tap("ChangeSkinButton");
  game.Wait(1);
  EXPECT_EQ(WithinReach(), Names{"Unlock"});
  game.Tap("Unlock");
  game.Tap("BackButton");
  EnterFight(game);
  EXPECT_TRUE(game.Shows("Level 2"));
  // The win brings 45, the upgrade costs 65 and the skin 1000.
  const int gold = gold_before_reward + 45 - 65 - 1000;
  EXPECT_EQ(Gold(game), gold);

  game.Restart();
  game.WaitForControl("PlayButton");
  EXPECT_TRUE(game.Shows("LEVEL 2"));
  EXPECT_EQ(Gold(game), gold);
  EXPECT_EQ(game.State()["hero"]["max"], 110);
  EXPECT_EQ(Prefs::GetInt("CURRENT_HERO"), 1);

  game.Pause();
  // These 7500 seconds make 2 hours and 5 minutes. The 70 coins are twice the 35 expected for one
  // hour further down.
  game.Resume(125 * 60);
  game.WaitFor("screen", "OfflineEarning");
  EXPECT_TRUE(game.Shows("2h:05m"));
  game.Tap("ContinueButton");
  EXPECT_EQ(Gold(game), gold + 70);

  game.Restart(3600);
  game.Tap("ContinueButton");
  EXPECT_EQ(Gold(game), gold + 70 + 35);
}

TEST(FirstSession, TheSettingsCanBeLeftWhenATutorialStepBeginsUnderThem) {
  Game game;
  game.WaitFor("battle", "RUN_TO_WAVE_END");
  game.TapAt(WindowRect(*FindObject("SettingButton")).centre());
  game.WaitFor("tutorial", Game::Json::parse("[[1,0],[2,0],[2,1],[2,2]]"));
  ASSERT_EQ(game.State()["screen"], "Setting");
  game.Tap("BackButton");
  game.Wait(1);
  EXPECT_EQ(WithinReach(), Names{});
  PlayUntil(game, [&] { return game.State()["tutorial"].size() == 3; });
}

TEST(FirstSession, TheFirstLevelStartsOnceAndOnlyFromTheMenu) {
  Game game;
  game.Tap("SettingButton");
  game.Wait(3);
  EXPECT_EQ(game.State()["screen"], "Setting");
  game.Tap("BackButton");
  game.Tap("SettingButton");
  game.Tap("BackButton");
  game.Wait(3);
  EXPECT_EQ(game.State()["screen"], "Game");
  // One report after two visits to the settings shows that coming back to the menu did not start
  // the level again.
  EXPECT_EQ(Reported("level_start"), 1);
}

TEST(FirstSession, NoPointerHoldsThePlayerBeforeWhatCannotBeBought) {
  const auto on_second_level = [](int gold, int owns_skin) {
    return Save({{"CURRENT_LEVEL", 1}, {"CURRENT_GOLD", gold}, {"HERO_1_UNLOCK", owns_skin}});
  };
  {
    // The upgrade costs 65, so 64 is one coin short.
    Game game(on_second_level(64, 0));
    game.WaitForControl("PlayButton", 2);
  }
  // One coin short of the skin after the upgrade; and with a skin that has been a gift.
  for (const GameSetup& setup : {on_second_level(1064, 0), on_second_level(5000, 1)}) {
    Game game(setup);
    // From 1064 this leaves 999, and the skin costs 1000.
    game.Tap("UpgradeHPButton");
    game.Wait(2);
    game.Tap("ChangeSkinButton");
    game.Tap("BackButton");
    game.WaitForControl("PlayButton", 2);
  }
}

TEST(FirstSession, ThePointerMakesWayForOfflineEarningsAndComesBack) {
  Game game(Save({{"CURRENT_LEVEL", 1}}));
  game.Pause();
  game.Resume(3600);
  game.Tap("ContinueButton");
  game.Wait(2);
  EXPECT_EQ(WithinReach(), Names{"UpgradeHPButton"});
}

}  // namespace
}  // namespace lantern::journey
