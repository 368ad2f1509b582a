/*
 * Plays the screens around a fight: the main menu with its upgrades and purse, the skins, the
 * settings, the win and lose screens and the cheat window. A test builds a Game from a save with
 * chosen values, taps controls by name, and compares what is shown with what the prefs and the
 * running objects hold. Where a value has to outlive the session, the game is restarted before it
 * is read again. The answer that ads give is set before the step that may ask for one. Levels are
 * stored counting from 0 and shown counting from 1.
 */
#include <gtest/gtest.h>

#include "audio/sound_manager.h"
#include "battle/hero.h"
#include "core/game_manager.h"
#include "core/strings.h"
#include "data/heroes.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/prefs.h"
#include "engine/text.h"
#include "engine/time.h"
#include "engine/view.h"
#include "frontend/skins.h"
#include "frontend/ui_manager.h"
#include "journey.h"
#include "level/game_ui.h"
#include "level/level.h"
#include "level/level_win.h"
#include "progress/player_data_prefs.h"

namespace lantern::journey {
namespace {

// Opens and closes the settings, which makes the screen beneath appear a second time. The win and
// lose tests use it to show that this does not repeat what happened when the screen first came up.
void VisitSettings(Game& game) {
  game.Tap("SettingButton");
  game.Tap("BackButton");
}

TEST(MainMenu, GoldUpgradesReachTheHeroAtOnceUntilTheGoldRunsOut) {
  // The three upgrades cost 65, 95 and 65. The last 74 are left over and are too few for a second
  // level of any of them, so all three buttons must stop being controls.
  Game game(Save({{"CURRENT_GOLD", 65 + 95 + 65 + 74}}));
  game.Ads("none");
  game.Tap("UpgradeHPButton");
  game.Tap("UpgradeATKButton");
  game.Tap("UpgradeOfflineEarnButton");

  EXPECT_EQ(Gold(game), 74);
  EXPECT_EQ(game.State()["hero"]["health"], 110);
  EXPECT_EQ(WVKCharacterHero::Instance()->char_base->CurrentDamage(), 11);
  EXPECT_TRUE(game.Shows("143/h"));
  EXPECT_TRUE(game.Shows("Damage \nLv.2"));
  for (const char* name : {"UpgradeHPButton", "UpgradeATKButton", "UpgradeOfflineEarnButton"}) {
    EXPECT_FALSE(game.HasControl(name)) << name;
  }
}

// Prices grow past a million within a few dozen levels, and the longest fill their room.
TEST(MainMenu, APriceOfAnyLengthKeepsClearOfItsCoin) {
  // An empty purse and one near the top of a 32-bit int: the first shows prices that cannot be
  // paid, the second makes the purse's own label as long as it gets.
  for (const int gold : {0, 2'000'000'000}) {
    Game game(Save({{"CURRENT_LEVEL", 14},
                    {"CURRENT_LEVEL_ATK", 70},
                    {"CURRENT_LEVEL_HP", 90},
                    {"CURRENT_LEVEL_OFFLINE_EARN", 120},
                    {"CURRENT_GOLD", gold}}));
    game.WaitForControl("PlayButton");
    game.Wait(1);
    const auto is_coin = [](const Graphic& graphic) {
      const auto* picture = dynamic_cast<const Image*>(&graphic);
      // The cast gives null for graphics that are not images, and an image may have no sprite, so
      // both are checked before the name is read.
      return picture && picture->sprite && picture->sprite->name == "icons/coin";
    };
    const std::vector<LabelBeside> prices = LabelsBeside(View(), is_coin);
    for (const auto& [label, touches] : prices) {
      EXPECT_FALSE(label->Overflows()) << gold << ": " << label->text;
      EXPECT_FALSE(touches) << gold << ": " << label->text;
    }
    // The purse has its coin too.
    EXPECT_EQ(prices.size(), 4U) << gold;
  }
}

TEST(MainMenu, CountsEachDateOnce) {
  constexpr int kDay = 24 * 3600;
  // The stored text is no real date. It only has to differ from today's, so that the first start
  // counts as day 1.
  Game game(Save({{"last_login_time", "yesterday"}}));
  const auto days_after = [&game](double seconds_away) {
    game.Restart(seconds_away);
    game.Step(2);
    return Prefs::GetInt("login_day");
  };
  game.Step(2);
  // A restart on the same date must not count again.
  EXPECT_EQ(days_after(0), 1);
  // The pretend clock starts in January, so this is the same day of the next month.
  EXPECT_EQ(days_after(31 * kDay), 2);
  EXPECT_EQ(days_after(kDay), 3);
}

TEST(Coins, EveryCountUpIsPaidInFullHoweverItIsInterrupted) {
  Game game(Save({{"CURRENT_GOLD", 0}}));
  game.Step(2);
  // Taken before any coins are on their way, to show later that the finished count-ups have left
  // no timer running.
  const Game::Json timers = game.State()["live"]["timers"];
  UIManager::Instance()->AddCoinAnim(20);
  game.Step(3);
  EXPECT_GT(Gold(game), 0);
  EXPECT_LT(Gold(game), 20);
  // Starts while the first 20 are still being paid. Neither may swallow the other, so the purse
  // ends at 120.
  UIManager::Instance()->AddCoinAnim(100);
  game.Wait(1);
  EXPECT_TRUE(game.Shows("120"));
  EXPECT_EQ(game.State()["live"]["timers"], timers);

  UIManager::Instance()->AddCoinAnim(1000);
  // The scene changes before the 1000 have been counted up. What is missing must be paid at once:
  // 120 + 1000 = 1120. The restart below cuts the next 1000 short in the same way and makes 2120.
  LoadScene("_3_GameScene");
  game.Step(3);
  EXPECT_EQ(Gold(game), 1120);

  UIManager::Instance()->AddCoinAnim(1000);
  game.Restart();
  EXPECT_EQ(Gold(game), 2120);
}

TEST(Coins, ClinkAsTheyComeInButNotOnceEach) {
  Game game(Save({{"CURRENT_GOLD", 65}}));
  const auto clinks = [&game] { return std::ranges::count(game.Sounds(), "Audio/Scene/coin"); };
  game.Tap("UpgradeHPButton");
  EXPECT_EQ(clinks(), 0);
  UIManager::Instance()->AddCoinAnim(50);
  game.Wait(1);
  // Fifty coins make three sounds, not fifty, and the spending above made none.
  EXPECT_EQ(clinks(), 3);
}

TEST(Skins, ArePaidForOnceAndOnlyThenWorn) {
  Game game(Save({{"CURRENT_GOLD", 2999}}));
  // Two visits beforehand, so that a hero left behind by opening or closing the screen would show
  // up in the count at the end.
  for (int visit = 0; visit < 2; ++visit) {
    game.Tap("ChangeSkinButton");
    game.Tap("BackButton");
  }
  game.Tap("ChangeSkinButton");
  EXPECT_FALSE(game.HasControl("Card2"));
  // The first two for sale cost 1000 and 2000.
  game.Tap("Unlock");
  // The first unlock takes 1000 of the 2999 and gives skin 2. This one costs 2000 and is refused
  // for want of a single coin, so 1999 remain and Card3 stays locked.
  game.Tap("Unlock");

  EXPECT_EQ(Gold(game), 1999);
  EXPECT_EQ(Reported("purchase_item", "SKIN_2"), 1);
  EXPECT_EQ(WVKCharacterHero::heroData()->ID, "Rapper");
  EXPECT_FALSE(game.HasControl("Card3"));
  game.Tap("Card0");
  EXPECT_EQ(Prefs::GetInt("CURRENT_HERO"), 0);
  EXPECT_EQ(FindComponents<WVKCharacterHero>().size(), 1);
}

TEST(Skins, EachChosenCardGivesTheScreenItsWholeName) {
  PrefValues everything_owned;
  // Starts at 1 because skin 0 is owned without an entry in the save.
  for (int skin = 1; skin < Skins::Count(); ++skin)
    everything_owned.emplace(PlayerDataPrefs::HeroUnlockKey(skin), 1);
  Game game(Save(everything_owned));
  game.Tap("ChangeSkinButton");
  for (int skin = Skins::Count() - 1; skin >= 0; --skin) {
    game.Tap("Card" + std::to_string(skin));
    const std::string name = ToUpperAscii(Skins::ShownName(skin));
    int seen_with_name = 0;
    for (const SeenText& seen : VisibleTexts()) {
      EXPECT_FALSE(seen.overflows) << seen.text;
      if (seen.text == name) ++seen_with_name;
    }
    // On its card and over the screen.
    EXPECT_EQ(seen_with_name, 2) << name;
  }
}

TEST(WaveDots, TheBossIconStandsForTheLastWaveOfEveryFifthLevel) {
  for (const int number : {4, 5}) {
    Game game(Save({{"CURRENT_LEVEL", number - 1}}));
    game.Tap("PlayButton");
    const Handle<UIGameUI> ui = UIGameUI::Current();
    const auto dots = std::ranges::count_if(ui->stageObjs,
                                            [](const auto& dot) { return dot->object().active(); });
    EXPECT_EQ(ui->bossIcon->active(), number == 5);
    // On the fifth level the boss icon takes the place of one dot, so dots and icon together still
    // make the number of waves. The icon adds 1 when it is active and 0 when it is not.
    EXPECT_EQ(dots + ui->bossIcon->active(), WVKLevel::CurrentLevelInfo().EnemyWaveCount());
  }
}

TEST(Settings, StopTheFightWhileBothSwitchesSlide) {
  Game game(Save());
  EnterFight(game);
  game.Tap("MakeBonusTileButton");
  game.Tap("SettingButton");
  EXPECT_EQ(Time::Scale(), 0);
  // The button for rating is offered from the main menu but not during a fight.
  EXPECT_FALSE(game.HasControl("RateButton"));
  game.Wait(0.5f);
  // Time is at a standstill here, so the switches can only slide if they do not depend on the time
  // scale.
  game.Tap("MusicToggle");
  game.Tap("SoundToggle");
  game.Wait(0.5f);
  EXPECT_EQ(SoundManager::GlobalMusicVolume(), 0);
  EXPECT_EQ(SoundManager::GlobalSoundsVolume(), 0);

  game.Tap("BackButton");
  game.Wait(1);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(game.HasControl("MakeBonusTileButton")) << "the free one is spent";

  game.Restart();
  game.Tap("SettingButton");
  // Both were saved as off. Turning on the music alone shows that the two are kept apart: the
  // sounds stay at 0.
  game.Tap("MusicToggle");
  game.Wait(0.5f);
  EXPECT_EQ(SoundManager::GlobalMusicVolume(), 1);
  EXPECT_EQ(SoundManager::GlobalSoundsVolume(), 0);
}

TEST(Settings, GiveTimeBackWhenTheFightEndsUnderThem) {
  Game game(Save());
  EnterFight(game);
  game.Tap("SettingButton");
  // The screen changes under the open settings, so their BackButton, the usual way to set time
  // going again, is never tapped.
  UIManager::Instance()->ChangScreen(GameScreen::LevelLose);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST(Settings, RatingOpensTheStoresPage) {
  GameSetup setup = Save();
  setup.settings = R"({"store_page": {"host": "https://store.example", "application_id": "a.b"}})";
  Game game(setup);
  game.Tap("SettingButton");
  game.Tap("RateButton");
  EXPECT_EQ(game.device.opened_urls.at(0), "https://store.example/store/apps/details?id=a.b");
}

TEST(WinScreen, TheFifthWinGivesASkinThatIsStillLocked) {
  // A win adds a fifth to the bar, so 0.8 is the state after four wins and this one fills it. The
  // bar then starts again from 0.
  PrefValues save{kMighty, {"percentGiftSkin", 0.8}};
  for (int skin = 1; skin <= 10; ++skin) {
    // Only skin 7 is left locked, so the gift cannot be any other and the checks can name it.
    save["HERO_" + std::to_string(skin) + "_UNLOCK"] = skin == 7 ? 0 : 1;
  }
  Game game(Save(save, 2));
  EXPECT_EQ(Skins::Locked(), std::vector{7}) << "skin 0 is owned before anything says so";
  game.Ads("reward");
  EnterFight(game);
  Win(game);
  game.Wait(1);
  EXPECT_TRUE(game.Shows("NEW SKIN!"));
  EXPECT_EQ(Reported("purchase_item", "SKIN_7"), 1);
  EXPECT_EQ(Prefs::GetInt("HERO_7_UNLOCK"), 1);
  EXPECT_EQ(Prefs::GetInt("CURRENT_HERO"), 7);
  EXPECT_EQ(Prefs::GetFloat("percentGiftSkin"), 0);
}

TEST(WinScreen, TheClaimButtonGivesOneSkinInPlaceOfTheBar) {
  Game game(Save({kMighty}, 2));
  game.Ads("reward");
  EnterFight(game);
  Win(game);
  game.Wait(1);
  const std::size_t locked = Skins::Locked().size();
  // Called directly, which puts the gift on offer without first filling the bar.
  UIManager::Instance()->levelWinUI->Get<UILevelWin>()->setGiftSkin();
  game.Tap("ClaimSkinButton");
  game.Step();
  EXPECT_EQ(Skins::Locked().size(), locked - 1);
  EXPECT_FALSE(game.HasControl("ClaimSkinButton"));
}

TEST(WinScreen, AVisitToTheSettingsIsNoSecondWin) {
  Game game(Save({kMighty}, 2));
  game.Ads("reward");
  EnterFight(game);
  Win(game);
  game.Wait(1);
  VisitSettings(game);
  game.Wait(1);
  // One win on an empty bar makes 20%. If coming back from the settings ran the win again, the bar
  // would stand at 40% and two wins would be reported.
  EXPECT_TRUE(game.Shows("20%"));
  EXPECT_EQ(Reported("level_win"), 1);
}

TEST(LoseScreen, OffersOneRevivalAndThenLeadsBackToTheSameLevel) {
  Game game(Save());
  game.Ads("reward");
  EnterFight(game);
  Lose(game);
  game.Tap("RevialButton");
  game.WaitFor("screen", "Game");
  Lose(game);
  // The one revival has been used, and showing the lose screen again must not offer another.
  VisitSettings(game);
  game.Wait(1);
  EXPECT_FALSE(game.HasControl("RevialButton"));

  game.Tap("ContinueButton");
  game.WaitForControl("PlayButton");
  EXPECT_TRUE(game.Shows("LEVEL 3"));
  // Both deaths are reported, but only the one that was not revived counts as a lost level.
  EXPECT_EQ(Reported("ingame_die"), 2);
  EXPECT_EQ(Reported("level_lose"), 1);
}

TEST(Cheats, FiveTapsOpenAWindowThatTakesOnlyWholeNumbers) {
  GameSetup setup = Save({{"CURRENT_GOLD", 0}});
  // This Game lives only to the end of the statement, so it is gone before the developer's is
  // built.
  EXPECT_FALSE(Game(setup).HasControl("CheatButton"));
  setup.developer = true;
  Game game(setup);
  const auto tap_coins = [&game](int times) {
    for (int tap = 0; tap < times; ++tap) game.Tap("CheatButton");
  };
  const auto enter = [&game](const std::string& name, const std::string& text) {
    game.Tap(name + "Input");
    Input::QueueTypedText(text);
    game.Tap(name + "Button");
  };
  tap_coins(4);
  game.Wait(5);
  EXPECT_FALSE(game.Shows("CHEATS"));
  // The wait has not reset the count: the fifth tap opens the window even though it comes five
  // seconds after the fourth.
  tap_coins(1);

  game.Tap("AdsToggle");
  EXPECT_TRUE(GameManager::Instance()->dataCreatePlayer.isRemoveAds);
  // Text with anything but digits is refused as a whole, so the 70 in front is not paid out
  // either. The text stays in the field.
  enter("Gold", "70é");
  EXPECT_EQ(Gold(game), 0);
  game.Tap("GoldInput");
  // One backspace has to remove the whole é, which is two bytes in UTF-8. That leaves 70, and the
  // 0 typed next makes it 700.
  Input::QueueKey("backspace");
  enter("Gold", "0");
  EXPECT_EQ(Gold(game), 700);

  tap_coins(5);
  // The window takes the level as players see it, counted from 1.
  enter("Level", "5");
  game.WaitForControl("PlayButton");
  EXPECT_TRUE(game.Shows("LEVEL 5"));
}

}  // namespace
}  // namespace lantern::journey
