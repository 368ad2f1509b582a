// The round of the world map, by touch: a node, its fight, the results, and the map again.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/sight.h"
#include "audio/audio_manager.h"
#include "audio/sound_manager.h"
#include "battle/enemy.h"
#include "battle/hero.h"
#include "core/events.h"
#include "data/db.h"
#include "engine/animator.h"
#include "engine/canvas.h"
#include "engine/controls.h"
#include "engine/input.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "engine/takeover.h"
#include "frontend/world_map.h"
#include "level/level.h"
#include "level/level_up_popup.h"
#include "map_game.h"
#include "progress/inventory.h"

namespace lantern {
namespace {

// Fighters are told apart by their drawings. Those of later waves wait switched off.
std::string DrawingOf(Object& fighter) {
  return fighter.GetInChildren<Animator>(true)->sprite_prefix;
}

// Opens the level's popup, and answers the fighters that it shows, wave by wave.
std::vector<std::string> PromisedFighters(MapGame& game, int level) {
  // The popup is left open, so a caller can tap ToBattleButton next and meet the very fighters
  // listed here.
  game.Tap("Level_" + std::to_string(level));
  game.WaitForControl("ToBattleButton");
  std::vector<std::string> drawings;
  // The popup holds animators that are not fighters, so the prefix sorts them out. What remains
  // must keep the order of the waves, because callers compare it element by element with
  // FightersOfTheWaves.
  for (const Animator* animator : FindObject("PopupLevelStart")->GetAllInChildren<Animator>()) {
    if (animator->sprite_prefix.starts_with("fighters/"))
      drawings.push_back(animator->sprite_prefix);
  }
  return drawings;
}

// Takes the first fighter of each wave, in wave order. A wave without fighters makes at(0) throw,
// so it cannot pass as a shorter list.
std::vector<std::string> FightersOfTheWaves() {
  std::vector<std::string> drawings;
  for (const auto& wave : WVKLevel::State().enemies)
    drawings.push_back(DrawingOf(wave.at(0)->object()));
  return drawings;
}

TEST(MapLoop, ANewPlayerWinsTheFirstLevelAndGoesOnToTheSecond) {
  MapGame game(0);
  const int coins = Inventory::Coins();
  game.Tap("StartButton");
  game.AwaitMove();
  for (const char* other_game : {"SettingButton", "PlayButton", "MakeBonusTileButton"}) {
    EXPECT_FALSE(game.HasControl(other_game)) << other_game;
  }

  int tiles = 0;
  int experience = 0;
  // Worked out before the fight from the first enemy of each wave: waves at level_index 1 and 2
  // would give 500 + 1000 = 1500.
  for (const auto& wave : WVKLevel::State().enemies) experience += 500 * wave[0]->level_index;
  const auto hub = WVKEvents::Instance();
  // The count has to start before the win, since both the score and the coins are checked against
  // it. With 30 tiles cleared, the best score is 3000 and the coins grow by 300.
  hub->onTileCleared.Add(hub.get(), [&tiles](const auto&) { ++tiles; });
  game.Win();
  EXPECT_TRUE(game.Shows(std::to_string(experience)));
  game.GoOnToTheReward();
  EXPECT_TRUE(game.Shows("Best Score " + std::to_string(100 * tiles)));
  EXPECT_THAT(game.Sounds(), testing::IsSupersetOf({"Audio/Music/fight", "Audio/Music/victory",
                                                    "Audio/Scene/star_2"}));
  game.Tap("ContinueButton");
  game.AwaitMap();

  // From here on the figures come from what was saved, not from what the running game still
  // remembers.
  game.Restart();
  EXPECT_EQ(Inventory::XP(), experience);
  EXPECT_EQ(Inventory::Coins(), coins + 10 * tiles);
  EXPECT_EQ(Inventory::LevelStars(0), 3);
  EXPECT_EQ(Inventory::StagesUnlocked(), 1);
  EXPECT_EQ(Prefs::GetInt("CURRENT_LEVEL", 0), 7);
  game.Tap("StartButton");
  game.Enter(1);
  EXPECT_EQ(game.State()["level"], 1);
}

// The sixth level has two gangsters, and any of the gang may come for each.
TEST(MapLoop, ThePopupShowsTheGangstersWhoThenComeToFight) {
  // Each seed is a separate game, so the promise is held against several draws and not one lucky
  // match.
  for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6}) {
    GameSetup setup = journey::Save({journey::kMighty});
    setup.seed = seed;
    MapGame game(6, setup);
    game.Tap("StartButton");
    const auto promised = PromisedFighters(game, 5);
    EXPECT_THAT(promised, testing::SizeIs(4));
    game.Tap("ToBattleButton");
    game.AwaitMove();
    EXPECT_EQ(FightersOfTheWaves(), promised) << "seed " << seed;
  }
}

TEST(MapLoop, ARevivalKeepsTheFightersAndEachNewStartShowsItsOwn) {
  MapGame game(4);
  // Past every level-up.
  Inventory::Level.Set(205);
  game.Tap("StartButton");
  const auto promised = PromisedFighters(game, 2);
  game.Tap("ToBattleButton");
  game.AwaitMove();
  game.Lose();
  game.Tap("RevialButton");
  game.AwaitMove();
  // The revival must carry on with the same fighters; drawing them again would break the match
  // with what the popup promised before the loss.
  EXPECT_EQ(FightersOfTheWaves(), promised);

  game.Lose();
  game.Tap("ContinueButton");
  game.AwaitMap();
  // The level's gangster is drawn from five, so a few new starts of it see another face.
  std::set<std::vector<std::string>> draws{promised};
  // If the draws are even and independent, all six repeat the first face with a chance of (1/5)^6,
  // or 1 in 15625.
  for (int start = 0; start < 6; ++start) {
    const auto promised_now = PromisedFighters(game, 2);
    game.Tap("ToBattleButton");
    game.AwaitMove();
    EXPECT_EQ(FightersOfTheWaves(), promised_now) << "start " << start;
    draws.insert(promised_now);
    // Quitting from the pause window leaves the level without a win, so the next pass starts the
    // same node afresh.
    for (const char* control : {"PauseButton", "QuitButton"}) game.Tap(control);
    game.AwaitMap();
  }
  EXPECT_GT(draws.size(), 1);

  // Winning three nodes in a row shows that fighters chosen for one level are not carried over
  // into the next. Four stages are open at the start, so node 4 is the newest.
  for (const int level : {2, 3, 4}) {
    const auto promised_now = PromisedFighters(game, level);
    game.Tap("ToBattleButton");
    game.AwaitMove();
    EXPECT_EQ(FightersOfTheWaves(), promised_now) << "level " << level;
    game.Win();
    game.GoOnToTheReward();
    game.Tap("ContinueButton");
    game.AwaitMap();
  }
}

TEST(MapLoop, EachLevelPaysItsOwnRewardOnceAndAVideoDoublesIt) {
  MapGame game(3);
  game.Tap("StartButton");
  // Node 1 was beaten before, so winning it opens nothing and the count stays at 3. Node 3 is the
  // newest, and winning it raises the count to 4.
  for (const int node : {1, 3}) {
    // A few points short of the next level.
    Inventory::XP.Set(static_cast<int>(DB::HERO_LEVELS()[Inventory::Level()].XP) - 10);
    const int coins = Inventory::Coins();
    game.Enter(node);
    game.Win();
    game.GoOnToTheReward();
    // A tenth of the score in whole coins: a score of 2340 pays 234, and 468 once doubled.
    const int reward = Inventory::LevelScore(node) / 10;
    EXPECT_GT(reward, 0);

    // A skipped video must neither pay nor use up the offer: the coins stay at the single reward,
    // and the same button is tapped again below.
    game.Ads("skip");
    game.Tap("BonusRewardButton");
    game.Wait(1);
    EXPECT_EQ(Inventory::Coins(), coins + reward);
    game.Ads("reward");
    game.Tap("BonusRewardButton");
    game.Wait(4);
    EXPECT_TRUE(game.Shows("x " + std::to_string(2 * reward)));
    EXPECT_FALSE(game.HasControl("BonusRewardButton"));

    game.Tap("ContinueButton");
    game.Tap("HealthButton");
    game.AwaitMap();
    EXPECT_EQ(Inventory::Coins(), coins + 2 * reward);
    // Each pass gains one level and spends its point on health. Starting from level 1, the first
    // pass ends at level 2 with LevelHP 1, the second at level 3 with LevelHP 2.
    EXPECT_EQ(Inventory::LevelHP(), Inventory::Level() - 1);
    EXPECT_EQ(Inventory::StagesUnlocked(), node == 1 ? 3 : 4);
  }
}

TEST(MapLoop, AWinSurvivesARestartOnAnyOfItsScreens) {
  // The number of results screens passed before the restart: 0 stops at the win itself, 1 at the
  // reward, 2 at the level-up, and 3 after its point has gone into attack.
  for (int screens = 0; screens < 4; ++screens) {
    SCOPED_TRACE(screens);
    MapGame game(2);
    // Close enough to the next level that this win brings a level-up; without one there would be
    // no AttackButton for the last case.
    Inventory::XP.Set(1990);
    const int coins = Inventory::Coins();
    game.Tap("StartButton");
    game.Enter(2);
    game.Win();
    const int experience = Inventory::XP();
    if (screens >= 1) game.GoOnToTheReward();
    if (screens >= 2) game.Tap("ContinueButton");
    if (screens >= 3) game.Tap("AttackButton");

    game.Restart();
    game.Ads("reward");
    EXPECT_EQ(Inventory::StagesUnlocked(), 3);
    EXPECT_EQ(Inventory::LevelStars(2), 3);
    EXPECT_EQ(Inventory::LevelWonCount(2), 1);
    EXPECT_EQ(Inventory::XP(), experience);
    // The same sum is due wherever the game stopped, so the reward is neither lost by leaving
    // early nor paid again after the restart.
    EXPECT_EQ(Inventory::Coins(), coins + Inventory::LevelScore(2) / 10);
    EXPECT_EQ(Inventory::LevelAtt() > 0, screens >= 3);

    // Whatever was not counted or spent is, after the next win.
    game.Tap("StartButton");
    game.Enter(3);
    game.Win();
    game.GoOnToTheReward();
    EXPECT_GE(Inventory::Level(), 2);
    // Points spent and points still free always add up to one per level gained: at level 3 with
    // one point in attack, one must still be available.
    EXPECT_EQ(Inventory::LevelAtt() + PopupLevelup::points_available(), Inventory::Level() - 1);
  }
}

TEST(MapLoop, QuittingUnderTheAdvertisementAfterAWinKeepsTheWin) {
  MapGame game(1);
  game.Tap("StartButton");
  game.Enter(1);
  game.Ads("manual");
  game.Wait(40);
  game.PlayUntil([&] { return game.On("LevelWin"); });
  // Without an advertisement on the screen at this moment, the restart would prove nothing about
  // quitting under one.
  ASSERT_TRUE(Takeover::InForce());
  game.Restart();
  EXPECT_EQ(Inventory::StagesUnlocked(), 2);
  EXPECT_GE(Inventory::LevelStars(1), 1);
  EXPECT_GT(Inventory::XP(), 0);
  // Keeps the next check from passing on nothing, as 0 coins would equal a tenth of a score of 0.
  EXPECT_GT(Inventory::Coins(), 0);
  EXPECT_EQ(Inventory::Coins(), Inventory::LevelScore(1) / 10);
}

// Wins node 20, entered from afar so that the map is left at its foot, and comes back to the map
// as it sets off towards node 21, which the win has opened.
void WinFarFromTheFoot(MapGame& game) {
  // At this level the win brings no level-up, so ContinueButton leads straight back to the map.
  Inventory::Level.Set(205);
  game.Tap("StartButton");
  game.WaitForControl("Level_0");
  FindComponent<WMap>()->OpenLocation(20);
  game.Tap("ToBattleButton");
  game.Win();
  game.GoOnToTheReward();
  game.Tap("ContinueButton");
  // Returns as soon as node 21 is seen, while the map is still moving. A longer wait here would
  // leave no glide for a finger to stop.
  game.WaitForControl("Level_21");
}

TEST(MapLoop, TheMapGlidesToTheNodeThatAWinHasOpened) {
  MapGame game(20);
  WinFarFromTheFoot(game);
  game.Wait(1);
  // In the middle of the land, which shows between the bands at the top and bottom.
  EXPECT_NEAR(WindowRect(*FindObject("Level_21")).centre().y,
              WindowRect(*FindObject("Scroller")).centre().y, 5);
}

TEST(MapLoop, AFingerOnANodeStopsTheGlideAndOpensThatNode) {
  MapGame game(20);
  WinFarFromTheFoot(game);
  const ScrollView& land = *FindComponent<WMap>()->scroll_rect;
  const float before = land.NormalizedPosition();
  game.Step();
  ASSERT_NE(land.NormalizedPosition(), before) << "the map should be gliding";

  const std::vector<SeenControl> seen = VisibleControls();
  // Any node will do, but it must be reachable, since the press goes to a pixel where a finger can
  // touch it.
  const auto node = std::ranges::find_if(seen, [](const SeenControl& control) {
    return control.reachable && control.name.starts_with("Level_");
  });
  ASSERT_NE(node, seen.end());
  // It rests on the node a tenth of a second, as a finger does.
  Input::QueuePress(*TouchPixel(node->rect));
  game.Step(6);
  Input::QueueRelease();
  game.Step(2);
  game.WaitForControl("ToBattleButton", 2);
}

TEST(MapLoop, AVideoRevivesOnceAndThenThereIsOnlyTheWayBack) {
  MapGame game(2, journey::Save());
  game.Tap("StartButton");
  game.Enter(2);
  game.Lose();
  for (const char* no_reward : {"skip", "fail"}) {
    game.Ads(no_reward);
    game.Tap("RevialButton");
    game.Wait(1);
    EXPECT_TRUE(game.On("LevelLose")) << no_reward;
  }

  game.Ads("reward");
  game.Tap("RevialButton");
  game.AwaitMove();
  EXPECT_EQ(game.State()["hero"]["health"], 100);
  game.WaitForControl("PauseButton");
  game.Wait(1);

  game.Lose();
  EXPECT_FALSE(game.HasControl("RevialButton"));
  game.Tap("ContinueButton");
  game.AwaitMap();
  EXPECT_EQ(Inventory::StagesUnlocked(), 2);
  EXPECT_EQ(Inventory::XP(), 0);

  // The single revival belongs to one start of the level, so a new start offers it again.
  game.Enter(2);
  game.Lose();
  game.WaitForControl("RevialButton");
}

TEST(MapLoop, TheFightsMusicStartsOnceInPlaceOfTheMaps) {
  MapGame game(2);
  game.Tap("StartButton");
  game.Tap("Level_1");
  game.WaitForControl("ToBattleButton");
  // The result is dropped on purpose: the sounds of the map and popup are taken away here, so that
  // the count below begins with the tap.
  game.Sounds();
  game.Tap("ToBattleButton");
  game.AwaitMove();
  EXPECT_THAT(game.Sounds(), testing::Contains("Audio/Music/fight").Times(1));
  std::vector<std::string> tunes;
  // The mixer's list also keeps sounds that have been stopped. Looping ones not stopped are the
  // music playing now, so a map tune left running would show up as a second entry.
  for (const auto& sound : game.mixer.played) {
    if (sound.loop && !sound.stopped) tunes.push_back(sound.clip);
  }
  EXPECT_THAT(tunes, testing::ElementsAre("Audio/Music/fight"));
}

TEST(MapLoop, ThePauseWindowHoldsTheFightAndLeadsBackToTheMap) {
  MapGame game(2);
  // An unusual value, so that the check below can tell the player's setting from a default.
  Inventory::SFXVolume.Set(0.25f);
  game.Tap("StartButton");
  game.Enter(2);
  EXPECT_EQ(WVKAudioManager::GetVolume(eWVKAudioChannels::Ambient), Inventory::BGVolume());
  EXPECT_EQ(SoundManager::GlobalMusicVolume(), 0);
  EXPECT_EQ(SoundManager::GlobalSoundsVolume(), 0.25f);

  game.Tap("PauseButton");
  game.WaitFor("time_scale", 0);
  game.Tap("ContinueButton");
  game.WaitFor("time_scale", 1);

  // Two hours away open the pause window, and none of the other front end's screens.
  game.Pause();
  game.Resume(7200);
  game.Tap("QuitButton");
  game.AwaitMap();
  EXPECT_EQ(Inventory::StagesUnlocked(), 2);
  game.Enter(1);
  game.Win();
}

TEST(MapLoop, APauseInTheLastMomentOfALevelDoesNotFreezeTheMap) {
  MapGame game(2);
  game.Tap("StartButton");
  game.Enter(2);
  game.Pause();
  game.Resume(7200);
  // Changes the scene while the pause still holds time at 0, as when a level ends under the pause
  // window. The map has to bring the time scale back to 1 itself.
  LoadScene("_2_LoadScene");
  game.AwaitMap();
  EXPECT_EQ(game.State()["time_scale"], 1);
  game.Enter(1);
  game.Win();
}

TEST(MapLoop, TheLastNodeLeadsToTheClosingScreenWithOrWithoutALevelUp) {
  // Level 1 gets a level-up from this win and passes through AttackButton; level 205 is past them
  // all and goes straight on. Both ways must end at the same scene.
  for (const int hero_level : {1, 205}) {
    MapGame game(124, journey::Save({{"CURRENT_LEVEL_ATK", 1'000'000}}));
    Inventory::Level.Set(hero_level);
    game.Tap("StartButton");
    game.WaitForControl("BackButton");
    // Scrolls to the far end of the map, where the last node can be touched.
    FindComponent<ScrollView>()->SetNormalizedPosition(1);
    game.Enter(124);
    game.Win();
    game.GoOnToTheReward();
    game.Tap("ContinueButton");
    if (hero_level == 1) game.Tap("AttackButton");
    game.WaitFor("scene", "_6_PostLast");
    game.Tap("ContinueButton");
    // The closing screen leads back to the title, and the last node must still open for another
    // fight.
    game.Tap("StartButton");
    game.Enter(124);
  }
}

}  // namespace
}  // namespace lantern
