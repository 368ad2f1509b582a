// The result screens one by one, opened over the title with figures of the test's choosing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/character_pool.h"
#include "battle/hero.h"
#include "data/db.h"
#include "data/hero_levels.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "level/experience_screen.h"
#include "level/game_over.h"
#include "level/level.h"
#include "level/level_up_popup.h"
#include "level/level_victory.h"
#include "level/star_award.h"
#include "progress/inventory.h"
#include "scenes/kit/layout.h"
#include "scenes/results/earnings.h"
#include "support/game.h"

namespace lantern {
namespace {

class ResultScreens : public testing::Test {
 protected:
  // Replaces the screen that is open with a new one. The returned reference holds until the next
  // call, which destroys that screen.
  template <typename Screen>
  Screen& Open(std::string_view path) {
    if (shown_) shown_->Destroy();
    // Lets the old screen go at the end of a frame, so that searches by name or text cannot find
    // it beside the new one.
    game.Step();
    shown_ = NewCanvas("Results", 10);
    Screen& screen = *Instantiate(path, shown_.get()).Get<Screen>();
    game.Step();
    return screen;
  }

  Game game{{.start = FrontEnd::kMap}};

 private:
  // A handle, because a test may load a new scene that takes the canvas with it.
  Handle<Object> shown_;
};

TEST(Earnings, FollowTheHealthLeftTheOverkillAndTheScore) {
  // The second star comes at half the health, 55 of 110, and the third at 80 percent, 88 of 110.
  for (const auto& [health, stars] : {std::pair{1, 1}, {54, 1}, {55, 2}, {87, 2}, {88, 3}}) {
    EXPECT_EQ(StarsFor(health, 110), stars) << health;
  }
  // The bonus does not simply grow with the overkill: 500 adds a half, 4000 only a quarter.
  for (const auto& [overkill, total] : {std::pair{250.f, 1000}, {500.f, 1500}, {4000.f, 1250}}) {
    EXPECT_EQ(WithOverkillBonus(1000, overkill), total) << overkill;
  }
  // The steps match 120 / 30, 999 / 30, 1000 / 60 and 10000 / 120, rounded down, so a large score
  // is counted in more steps.
  for (const auto& [score, step] :
       {std::pair{119, 1}, {120, 4}, {999, 33}, {1000, 16}, {10000, 83}}) {
    EXPECT_EQ(WVKLevelVictory::DetermineCounterSpeed(score), step) << score;
  }
}

TEST_F(ResultScreens, CountingAndSkippingEndInTheSameLevelAndProgress) {
  const int top_start = static_cast<int>(DB::HERO_LEVELS()[204].XP);
  // For the replay, a quarter of 1000 makes 2350 in total; less the 2000 of level 1, that leaves
  // 350. In the row cut off by a restart the total is already past level 1, and the missing level
  // is made up. In the last row the sum of 11,399,000 is held at the 11,394,432 of a full bar.
  const struct {
    const char* what;
    int level, total, earned, record;
    int final_level;
    const char* bar;
  } kCases[] = {
      {"short of a level", 1, 0, 1250, 0, 1, "1250 / 2000"},
      {"exactly a level", 1, 1000, 1000, 0, 2, "0 / 2108"},
      {"several levels in a step", 1, 0, 1'000'000, 0, 0, nullptr},
      {"a replay earns a quarter", 2, 2100, 1000, 500, 2, "350 / 2108"},
      {"a level that a restart cut off", 1, 3000, 500, 0, 2, "1500 / 2108"},
      {"the last row", 204, top_start + 11'394'000, 5000, 0, 205, "11,394,432 / 11,394,432"},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.what);
    std::vector<std::pair<int, std::string>> ends;
    for (const bool skip : {false, true}) {
      // The inventory outlasts a screen, so both runs must start from the same values.
      Inventory::StagesUnlocked.Set(1);
      Inventory::Level.Set(test.level);
      Inventory::XP.Set(test.total);
      Inventory::SetLevelXP(0, test.record);
      PopupLevelup::points_available.Set(0);
      WVKLevel::State().level_xp = test.earned;

      auto& screen = Open<VictoryScreen>("Screens/Experience");
      game.Wait(1.2f);
      // Skips in the middle of the count, when part of the experience may already have been
      // booked.
      if (skip) screen.OnContinueClicked();
      game.Wait(skip ? 0.05f : 5);
      EXPECT_EQ(screen.xp_earned, 0);
      // One point for each level gained, however the count ended.
      EXPECT_EQ(PopupLevelup::points_available(), Inventory::Level() - test.level);
      EXPECT_EQ(Inventory::LevelXP(0), test.earned);
      ends.emplace_back(Inventory::Level(), screen.current_value_text->text);
    }
    EXPECT_EQ(ends[0], ends[1]);
    // The row without a bar only requires that counting and skipping agree.
    if (test.bar) {
      EXPECT_EQ(ends[0], std::pair(test.final_level, std::string(test.bar)));
    }
  }
}

TEST_F(ResultScreens, ASkipPaysOnceAndNeverLowersTheBestScore) {
  Inventory::SetLevelScore(0, 20000);
  WVKLevel::State().currentScore = 12340;
  const int coins = Inventory::Coins();
  Open<WVKLevelVictory>("Screens/LevelVictory");
  game.Tap("SkipButton");
  EXPECT_TRUE(game.Shows("12340"));
  EXPECT_TRUE(game.Shows("Best Score 20000"));
  game.Wait(6);
  EXPECT_TRUE(game.Shows("x 1234"));
  // A tenth of the score is paid in coins, once, although the skip and the normal end both lead
  // there.
  EXPECT_EQ(Inventory::Coins(), coins + 1234);
}

TEST_F(ResultScreens, StarsAreStampedOneAfterAnother) {
  auto& screen = Open<WVKLevelVictory>("Screens/LevelVictory");
  // Lets the opening of the screen pass before the stars are handed out by the test itself.
  game.Wait(2);
  screen.stars_completed = false;

  screen.stars[1]->Receive();
  screen.stars[2]->Receive();
  EXPECT_TRUE(screen.stars[1]->star_full->active());
  // Both were received in the same frame, but the second waits for the first to be stamped.
  EXPECT_FALSE(screen.stars[2]->star_full->active());
  ASSERT_TRUE(game.StepUntil([&] { return screen.stars[2]->star_full->active(); }, 1));
  EXPECT_FALSE(screen.stars_completed);
  EXPECT_TRUE(game.StepUntil([&] { return screen.stars_completed; }, 1));
}

TEST_F(ResultScreens, OnlyTheFirstStatChoiceCountsAndStopsAtTheLastRow) {
  // One short of the last row, which is 204.
  Inventory::LevelDef.Set(203);
  PopupLevelup::points_available.Set(3);
  auto& popup = Open<PopupLevelup>("Prefabs/LevelUpScreen");
  const Handle<WVKCharacterBase> knight = popup.hero;
  EXPECT_EQ(knight->object().parent()->name, "HeroView");
  // The knight on show is only a figure, without the component that makes it fight.
  EXPECT_FALSE(knight->object().Get<WVKCharacterHero>());

  game.Tap("DefenseButton");
  // A second choice, for another stat, while the first is still being played out. It must change
  // nothing, so the attack level stays at 0.
  popup.SelectStat(0);
  game.Wait(1.5f);
  EXPECT_TRUE(game.Shows("3380"));
  game.Wait(3);
  EXPECT_EQ(Inventory::LevelDef(), 204);
  EXPECT_EQ(Inventory::LevelAtt(), 0);
  // The scene has been loaded anew, and the first pool still has its knight.
  EXPECT_EQ(knight->object().parent(), &WVKCharacterPool::Instance()->object());
  EXPECT_EQ(FindObject("WVKCharacterPool"), nullptr);
}

TEST_F(ResultScreens, TheEleventhDefeatHearsTheFirstLineAgain) {
  for (int defeat = 0; defeat < 11; ++defeat) {
    auto& screen = Open<WVKLevelGameOver>("Screens/GameOver");
    EXPECT_EQ(screen.revive_message->text,
              DB::COPY()["revive_text_" + std::to_string(defeat % 10 + 1)]->copy());
  }
}

}  // namespace
}  // namespace lantern
