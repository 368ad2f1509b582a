// Every place at which the game offers an advertisement, reached as a player reaches it.
#include <gtest/gtest.h>

#include "battle/hero.h"
#include "engine/prefs.h"
#include "journey.h"
#include "level/level.h"

namespace lantern::journey {
namespace {

// One row of the table that drives the parameterised test: start from `save`, run `reach` until
// the button is up, then compare `measure` around each tap. `location` also becomes the test's
// name, so it must be unique and hold only letters, digits and underscores.
struct Placement {
  std::string location;
  std::string button;
  GameSetup save;
  std::function<void(Game&)> reach;
  // The figure that the reward raises, and by how much.
  std::function<int(Game&)> measure;
  int reward;
};

// GoogleTest finds this by argument-dependent lookup and names a failing row by its location
// instead of dumping the struct's bytes.
void PrintTo(const Placement& placement, std::ostream* out) { *out << placement.location; }

// The video offers appear at the first redraw after a purchase that leaves too little gold.
Placement UpgradeVideo(const std::string& name, const std::string& level_key) {
  // For "HP" the location is UpgradeHPADS and the button UpgradeHPAdsButton; the two differ in the
  // case of "Ads". A level key never written reads as 1, so the reward still measures as one
  // level.
  return {"Upgrade" + name + "ADS",
          "Upgrade" + name + "AdsButton",
          Save({{"CURRENT_GOLD", 65}}),
          [](Game& game) { game.Tap("UpgradeOfflineEarnButton"); },
          [level_key](Game&) { return Prefs::GetInt(level_key, 1); },
          1};
}

void ReachWounded(Game& game) {
  EnterFight(game);
  // Health is set twice. The second setting fixes the figure from which the reward is measured,
  // whatever the fight did in between: the table's 600 takes 400 to 1000.
  WVKCharacterHero::SetCurrentHeroHealth(490);
  PlayUntil(game, [&] { return game.HasControl("restoreHPButton") && IsPlayersTurn(game); });
  WVKCharacterHero::SetCurrentHeroHealth(400);
}

void ReachSecondBonusTile(Game& game) {
  EnterFight(game);
  // The test expects exactly three reported video clicks, so this first use of the button has to
  // pass without a video.
  game.Tap("MakeBonusTileButton");
  PlayUntil(game, [&] { return game.HasControl("MakeBonusTileButton") && IsPlayersTurn(game); });
}

void ReachOfflineEarnings(Game& game) {
  game.Pause();
  game.Resume(2 * 3600);
}

void ReachFinishingMove(Game& game) {
  EnterFight(game);
  PlayUntil(game, [&] { return game.HasControl("FatalityButton"); });
}

int Health(Game& game) { return game.State()["hero"]["health"]; }

int Multipliers(Game& game) {
  const std::string tiles = game.State()["tiles"].dump();
  // Every letter x in the dumped JSON is counted, so only the difference between two calls means
  // anything.
  return static_cast<int>(std::ranges::count(tiles, 'x'));
}

std::vector<Placement> RewardedPlacements() {
  // Turns a way of ending a fight into a `reach` function. The pointer is captured by value, since
  // the returned lambda outlives this call.
  const auto after = [](void (*ending)(Game&)) {
    return [ending](Game& game) {
      EnterFight(game);
      ending(game);
    };
  };
  // A flag measures as 0 or 1, so a reward of 1 means that it has turned from false to true.
  const auto doubled = [](Game&) { return WVKLevel::State().hasX2Damage; };
  const auto finished = [](Game& game) { return !game.HasControl("MercyButton"); };
  const GameSetup sturdy = Save({{"CURRENT_LEVEL_HP", 91}});
  return {
      UpgradeVideo("HP", "CURRENT_LEVEL_HP"),
      UpgradeVideo("ATK", "CURRENT_LEVEL_ATK"),
      UpgradeVideo("OfflineEarn", "CURRENT_LEVEL_OFFLINE_EARN"),
      {"offline_earning", "OfflineEarningBonusButton", Save(), ReachOfflineEarnings, Gold, 210},
      {"restore_hp", "restoreHPButton", sturdy, ReachWounded, Health, 600},
      {"x2_damage", "x2DamageButton", Save(), EnterFight, doubled, 1},
      {"make_bonus_tile", "MakeBonusTileButton", sturdy, ReachSecondBonusTile, Multipliers, 1},
      {"user_fatality", "FatalityButton", Save({kMighty}, 3), ReachFinishingMove, finished, 1},
      {"revival", "RevialButton", Save(), after(Lose), Health, 100},
      {"level_win", "BonusRewardButton", Save({kMighty}), after(Win), Gold, 3 * 3 * 45},
  };
}

class RewardedVideo : public testing::TestWithParam<Placement> {};

TEST_P(RewardedVideo, GrantsOnlyWhenWatchedToItsEnd) {
  const Placement& placement = GetParam();
  Game game(placement.save);
  // Set before `reach`, which can itself run into an advertisement: a win, for one, brings an
  // interstitial.
  game.Ads("reward");
  game.Wait(1);
  placement.reach(game);
  game.Wait(2);
  const int before = placement.measure(game);

  // "reward" has to come last: `before` is taken once, and the first two endings must leave both
  // the figure and the button as they were. The element type is std::string so that "ad_rv_" +
  // ending concatenates.
  for (const std::string ending : {"skip", "fail", "reward"}) {
    SCOPED_TRACE(ending);
    game.Ads(ending);
    game.Tap(placement.button);
    game.Wait(1);
    const bool watched = ending == "reward";
    EXPECT_EQ(placement.measure(game) - before, watched ? placement.reward : 0);
    EXPECT_EQ(Reported(watched ? "ad_rv_success" : "ad_rv_" + ending, placement.location), 1);
  }
  // Clicks are reported under the button's name, outcomes under the location. All three taps count
  // as clicks, however the video ended.
  EXPECT_EQ(Reported("ad_rv_click", placement.button), 3);
}

INSTANTIATE_TEST_SUITE_P(Placements, RewardedVideo, testing::ValuesIn(RewardedPlacements()),
                         [](const auto& info) { return info.param.location; });

TEST(UpgradeVideos, OneIsOfferedForEachStayInTheMenu) {
  Game game(Save({{"CURRENT_GOLD", 65}}));
  game.Ads("reward");
  game.Wait(1);
  game.Tap("UpgradeOfflineEarnButton");
  game.Tap("UpgradeATKAdsButton");
  game.Wait(1);
  EXPECT_FALSE(game.Shows("FREE"));
}

TEST(Interstitials, ComeAtANewWaveAWinAndADefeat) {
  Game game(Save({kMighty}));
  game.Ads("reward");
  // Two never come within half a minute of each other.
  const auto play_unhurried = [&game](const std::function<bool()>& done) {
    PlayUntil(game, [&] {
      // A minute added on each of the player's turns keeps that spacing from suppressing an
      // interstitial that is due.
      if (IsPlayersTurn(game)) game.clock.Advance(60);
      return done();
    });
  };
  EnterFight(game);
  play_unhurried([&] { return game.State()["screen"] == "LevelWin"; });
  game.Tap("ContinueButton");
  // This fight is to be lost, so the attack level drops to 1 before the game restarts.
  Prefs::SetInt("CURRENT_LEVEL_ATK", 1);
  game.Restart();
  game.Ads("reward");
  EnterFight(game);
  Lose(game);

  game.Wait(1);
  for (const char* location : {"new_stage", "level_win", "level_lose"}) {
    EXPECT_GE(Reported("ad_interstitial_success", location), 1) << location;
  }
}

TEST(RemoveAds, OnceBoughtThereAreNoInterstitialsEvenAfterARestart) {
  Game game(Save({kMighty}));
  game.Tap("NoAdsButton");
  game.Store("cancel");
  game.Tap("BuyNoAdsButton");
  game.Wait(1);
  EXPECT_FALSE(game.Shows("Thank you"));
  game.Store("confirm");
  game.Tap("BuyNoAdsButton");
  game.Wait(1);
  EXPECT_TRUE(game.Shows("Thank you"));

  game.Restart();
  EnterFight(game);
  // A win is one of the moments that otherwise bring an interstitial, so the zero below is not for
  // want of an occasion.
  Win(game);
  EXPECT_EQ(Reported("ad_interstitial_show"), 0);
}

// Like the menus around it, the single-scene game's store is in English on any device.
TEST(RemoveAds, TheStoreSheetSpeaksTheLanguageOfTheMenus) {
  GameSetup setup = Save({kMighty});
  setup.locale = "ru_RU";
  Game game(setup);
  game.Tap("NoAdsButton");
  game.Tap("BuyNoAdsButton");
  game.WaitForControl("ConfirmButton");
  EXPECT_TRUE(game.Shows("Remove advertisements"));
  EXPECT_TRUE(game.Shows("no money is charged"));
}

}  // namespace
}  // namespace lantern::journey
