/*
 * Plays whole turns of the real fight and checks what both sides come out with. Most tests start a
 * Fight, set the health of one side so that the outcome is certain, drag a chain, wait for a
 * state, a screen or the next move, and then read the recorded blows and states or the game's own
 * report. A plain swing does 10 damage at the starting attack level, and the expected numbers
 * follow from that. Chain is used where something must happen in mid-turn, Play where the whole
 * turn may pass.
 */
#include "scenarios/fight.h"

#include <fmt/core.h>

#include <numeric>

#include "battle/effect_pool.h"
#include "battle/rules.h"
#include "board/board_state.h"
#include "core/events.h"
#include "data/db.h"
#include "engine/canvas.h"
#include "engine/time.h"
#include "progress/player_data_prefs.h"

namespace lantern {
namespace {

using enum GameState;
using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Enough to outlast the chains played here: the strongest, doubled and ending in x4, does 60 + 80
// = 140.
constexpr int kTough = 5000;

bool IsInView(const Object& fighter) {
  return Rect{0, 0, Screen::Size().x, Screen::Size().y}.Contains(WindowPoint(fighter));
}

TEST(Fight, TheFirstLevelBeginsByItselfAgainstAWeakEnemy) {
  // A plain Game and not a Fight, because the first level must start without anyone pressing play.
  Game game;
  game.WaitFor("board", "ACCEPT_INPUT");
  EXPECT_EQ(game.State()["hero"]["health"], 100);
  EXPECT_EQ(game.State()["enemy"]["max"], 45);
  EXPECT_EQ(Fight::Enemy().CurrentDamage(), 5);
  EXPECT_TRUE(game.Shows("Lv.1"));
}

TEST(Fight, EachWavesEnemyHasTheLevelAndPlaceOfItsOwnEntry) {
  Fight fight({.waves = 3});
  const auto entries = WVKLevel::CurrentLevelInfo().EnemyWaves();
  for (std::size_t wave = 0; wave < entries.size(); ++wave) {
    const DBTypes::ENEMIES row = *DB::ENEMIES()[entries[wave]];
    const WVKCharacterEnemy& enemy = *WVKLevel::State().enemies.at(wave).at(0);
    EXPECT_EQ(enemy.level_index, row.Level);
    EXPECT_EQ(enemy.CurrentHealth(), row.CalculateHP());
    EXPECT_EQ(enemy.CurrentDamage(), row.CalculateDamage());
    // Waves stand 8 apart towards the left: 11.55, 3.55, -4.45.
    EXPECT_NEAR(enemy.Position().x, 11.55 - 8.0 * wave, 0.001);
    EXPECT_EQ(enemy.final_wave, wave + 1 == entries.size());
  }
}

TEST(Fight, OneMoveIsAnAttackAndThenTheEnemysAnswer) {
  Fight fight;
  fight.GiveEnemyHealth(kTough);
  fight.Play(3);

  const GameState test = TEST_IF_CAN_ATTACK;
  EXPECT_THAT(fight.states,
              ElementsAre(test, RUN_TO_TARGET, RETURN_TO_HOME, RETURNED_HOME, test, test, test,
                          test, test, test, PRE_ENEMY_TURN, TEST_IF_ENEMY_CAN_ATTACK,
                          ENEMY_RUN_TO_TARGET, ENEMY_RETURNED_HOME, TURN_ENDS, CHECK_TRIGGERS,
                          TEST_FOR_END_OF_WAVE, SHOW_DIALOGUE, SHOW_DIALOGUE_END, IDLE));
  EXPECT_THAT(fight.hits_on_enemy, ElementsAre(10, 10, 10));
  EXPECT_EQ(fight.Enemy().CurrentHealth(), kTough - 30);
  // The enemy strikes two or three times, so the hero's health is worked out from the recorded
  // blows and not from a fixed number.
  EXPECT_THAT(fight.hits_on_hero, SizeIs(AnyOf(2, 3)));
  EXPECT_THAT(fight.hits_on_hero, Each(fight.Enemy().CurrentDamage()));
  EXPECT_EQ(fight.State()["hero"]["health"],
            100 - std::reduce(fight.hits_on_hero.begin(), fight.hits_on_hero.end()));
  // Whatever the attack does to the hero's size has to be undone by the end of the turn.
  EXPECT_EQ(fight.Hero().object().scale, Vec3(1));
}

TEST(Fight, ABlastAtTheEndOfATurnSpendsAMoveButRepeatsNeitherAttackNorPraise) {
  Fight fight;
  fight.GiveEnemyHealth(kTough);
  const int moves = WVKLevel::RemainingMoves();
  fight.Chain(4);
  fight.WaitFor("battle", "ENEMY_RUN_TO_TARGET");
  // Sounds has to hand over what was heard since the previous call. The praise for this chain is
  // taken here, so praise found by the later check would be a second one.
  EXPECT_THAT(fight.Sounds(), Contains(HasSubstr("praise")));
  BOARD::WVKBOARDSTATE& board = *BOARD::WVKBOARDSTATE::Instance();
  board.MakeBombTile();
  // Placed while the enemy is already running, with one count left, so the bomb goes off as this
  // same turn ends.
  board.bombList.at(0).leftCountToExplode = 1;
  fight.WaitForMove();
  fight.Wait(4);

  // One move for the chain and one for the blast.
  EXPECT_EQ(WVKLevel::RemainingMoves(), moves - 2);
  EXPECT_THAT(fight.Sounds(), Not(Contains(HasSubstr("praise"))));
  EXPECT_THAT(fight.states, Contains(RUN_TO_TARGET).Times(1));
  EXPECT_THAT(fight.states, Contains(ENEMY_RUN_TO_TARGET).Times(1));
  // A further ordinary move shows that the enemy still answers and was not left out of the next
  // turn.
  fight.Play(2);
  EXPECT_THAT(fight.hits_on_hero, Not(IsEmpty()));
}

TEST(Fight, AMultiplierMultipliesTheLastSwingAndDoubleDamageLastsOneAttack) {
  Fight fight;
  fight.GiveEnemyHealth(kTough);
  fight.Play(4, "x4");
  // The tile with the multiplier is the fourth of the chain and raises the last swing alone: 10 *
  // 4 = 40.
  EXPECT_THAT(fight.hits_on_enemy, ElementsAre(10, 10, 10, 40));

  fight.Tap("x2DamageButton");
  fight.Wait(1);
  fight.Play(4, "x4");
  // Doubling applies to the plain swings and on top of the multiplier: 10 * 2 * 4 = 80.
  EXPECT_THAT(fight.hits_on_enemy, ElementsAre(20, 20, 20, 80));

  // The next attack is back at 10, so the doubling has been used up.
  fight.Play(2);
  EXPECT_THAT(fight.hits_on_enemy, ElementsAre(10, 10));
}

TEST(Fight, EveryHeroLandsEachSwingOfALongChainAndOfAMultipliedOne) {
  for (int hero = 0; hero < 11; ++hero) {
    SCOPED_TRACE(fmt::format("hero {}", hero));
    // Attack level 3 raises a swing from 10 to 12, and an x5 at the end to 60.
    Fight fight({.prefs = {{"CURRENT_HERO", hero}, {"CURRENT_LEVEL_ATK", 3}}});
    fight.GiveEnemyHealth(kTough);
    fight.Play(5);
    EXPECT_THAT(fight.hits_on_enemy, ElementsAre(12, 12, 12, 12, 12));
    EXPECT_TRUE(fight.Heard("FinishChainMed"));
    fight.Play(3, "x5");
    EXPECT_THAT(fight.hits_on_enemy, ElementsAre(12, 12, 60));
    // A slowed or hurried finish must give the normal speed back, or the rest of the game would
    // run at the wrong pace.
    EXPECT_EQ(Time::Scale(), 1);
  }
}

TEST(Fight, AnOverkillPaysMoreAndTheHeroHealsOnTheWayToTheNextWave) {
  Fight fight;
  const int level = fight.Enemy().level_index;
  const int gold = fight.State()["gold"];
  // The second swing already brings 15 down, yet the third still lands. The surplus is what the 2
  // in KillReward below pays for.
  fight.GiveEnemyHealth(15);
  WVKCharacterHero::SetCurrentHeroHealth(50);
  fight.Play(3);
  fight.Wait(1);

  EXPECT_THAT(fight.hits_on_enemy, SizeIs(3));
  EXPECT_THAT(fight.hits_on_hero, IsEmpty());
  EXPECT_EQ(fight.State()["gold"], gold + KillReward(level, false, 2));
  EXPECT_EQ(fight.State()["wave"], 1);
  // From 50 to 70 on the run to the next enemy, who has not struck yet.
  EXPECT_EQ(fight.State()["hero"]["health"], 70);
  // The hero stops just to the right of the new enemy, since the waves lie to the left.
  EXPECT_NEAR(fight.Hero().object().Position().x - fight.Enemy().Position().x, 0.9, 0.1);
  EXPECT_TRUE(fight.Shows(fmt::format("Lv.{}", fight.Enemy().level_index)));
}

TEST(Fight, TheCameraKeepsUpWhenAnUltimateEndsTheWave) {
  Fight fight;
  fight.GiveEnemyHealth(25);
  // The first swing leaves 15 and the tripled one does 30, so the wave ends on the strong blow.
  fight.Play(2, "x3");
  EXPECT_TRUE(IsInView(fight.Hero().object()));
  EXPECT_TRUE(IsInView(fight.Enemy().object()));
}

TEST(Fight, VictoryMovesOnByOneLevelHoweverOftenItIsDeclared) {
  Fight fight;
  const int level = fight.State()["level"];
  fight.WinTheRest();
  // The win above has been declared already; a second call must not move the level on again.
  WVKEvents::OnVictory();
  fight.Wait(1);
  EXPECT_EQ(fight.State()["level"], level + 1);
  EXPECT_EQ(fight.State()["battle"], "GAME_OVER");
}

TEST(Fight, TheHeroFallsOnTheLastSwingAndARevivalHealsBothSides) {
  Fight fight;
  fight.GiveEnemyHealth(kTough);
  // The first blow is enough to finish him. He must nevertheless only flinch at it and fall when
  // the attack is over.
  WVKCharacterHero::SetCurrentHeroHealth(1);
  fight.Chain(2);
  ASSERT_TRUE(fight.StepUntil([&] { return !fight.hits_on_hero.empty(); }));
  EXPECT_EQ(fight.Hero().char_base->CurrentState(), eAnimationState::Hit);
  fight.WaitFor("screen", "LevelLose");
  EXPECT_EQ(fight.Hero().char_base->CurrentState(), eAnimationState::Die);

  fight.Tap("RevialButton");
  fight.WaitForMove();
  EXPECT_EQ(fight.State()["hero"]["health"], 100);
  // The chain had taken 20 from the enemy, and the revival gives that back too.
  EXPECT_EQ(fight.Enemy().CurrentHealth(), kTough);
  fight.Play(2);
  EXPECT_THAT(fight.hits_on_hero, Not(IsEmpty()));
}

TEST(Fight, TheLevelDoesNotEndBehindTheSettings) {
  Fight fight;
  fight.GiveEnemyHealth(kTough);
  WVKCharacterHero::SetCurrentHeroHealth(1);
  fight.Chain(2);
  // The outcome is decided from here on, but the losing screen is not up yet; the settings are
  // opened in that gap.
  fight.WaitFor("battle", "TEST_FOR_END_OF_WAVE");
  fight.TapAt(WindowRect(*FindObject("SettingButton")).centre());
  fight.Wait(1);
  EXPECT_EQ(fight.State()["screen"], "Setting");
  fight.Tap("BackButton");
  // The defeat waits until the settings are closed and then follows by itself.
  fight.WaitFor("screen", "LevelLose");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST(Fight, TheHealButtonIsOfferedBelowHalfHealth) {
  Fight fight;
  fight.GiveEnemyHealth(kTough);
  // With 1 damage a blow the hero loses 3 at most, stays far above half and gets no button.
  fight.Enemy().SetCurrentDamage(1);
  fight.Play(2);
  EXPECT_FALSE(fight.HasControl("restoreHPButton"));
  // Exactly half, which the enemy's next blows push below it.
  WVKCharacterHero::SetCurrentHeroHealth(50);
  fight.Play(2);
  fight.Tap("restoreHPButton");
  fight.Wait(1);
  EXPECT_EQ(fight.State()["hero"]["health"], 100);
}

TEST(Fight, TheHealButtonIsAlsoOfferedBeforeANewWavesFirstMove) {
  Fight fight;
  fight.GiveEnemyHealth(1);
  // Low enough that the healing between waves, 20 points in the test above, still leaves him under
  // half.
  WVKCharacterHero::SetCurrentHeroHealth(10);
  fight.Play(2);
  EXPECT_TRUE(fight.HasControl("restoreHPButton"));
}

TEST(Fight, AHeroWhoFleesLeavesForTheMap) {
  Fight fight;
  WVKEvents::OnFlee();
  fight.WaitFor("scene", "_1_WorldMap");
}

TEST(Fight, TheTestSegmentDecidesWhichEnemiesWaitToBeFinished) {
  // For each segment, whether the first and the last enemy wait for the finishing move. Segment 9
  // stands for a number without a rule of its own and behaves like 1.
  const std::pair<int, std::vector<bool>> kFirstAndLastWait[] = {
      {1, {false, false}}, {2, {false, false}}, {3, {true, true}},
      {4, {false, true}},  {9, {false, false}},
  };
  for (const auto& [segment, expected] : kFirstAndLastWait) {
    SCOPED_TRACE(fmt::format("segment {}", segment));
    Fight fight({.segment = segment});
    std::vector<bool> waited;
    while (!WVKLevel::LevelObjectivesDone()) {
      // Two swings of 10 bring this to exactly 0, with no surplus.
      fight.GiveEnemyHealth(20);
      // Kept because Enemy() moves on to the next wave, while the checks below are about the one
      // just beaten.
      const Handle<WVKCharacterEnemy> enemy = fight.Enemy();
      fight.Chain(2);
      // A fixed wait and not WaitForMove: an enemy who waits for mercy holds up the fight, and the
      // next move would not come.
      fight.Wait(4);
      waited.push_back(fight.HasControl("MercyButton"));
      if (waited.back()) fight.Tap("MercyButton");
      EXPECT_EQ(enemy->CurrentState(),
                waited.back() ? eAnimationState::Mercy : eAnimationState::Die);
      EXPECT_THAT(fight.hits_on_hero, IsEmpty());
      // After the last enemy there is no next move to wait for.
      if (!enemy->final_wave) fight.WaitForMove();
    }
    fight.WaitFor("screen", "LevelWin");
    EXPECT_THAT(expected, ElementsAre(waited.front(), waited.back()));
  }
}

TEST(Fight, TheFinishingMoveCostsAVideoAndPaysWhenTheEnemyFalls) {
  Fight fight({.segment = 3});
  const Handle<WVKCharacterEnemy> enemy = fight.Enemy();
  const int gold = fight.State()["gold"];
  fight.GiveEnemyHealth(20);
  fight.Chain(2);

  // A skipped video earns nothing: the enemy stays at 0 health, no gold is paid, and the button
  // can be tapped again.
  fight.Ads("skip");
  fight.Tap("FatalityButton");
  fight.Wait(5);
  EXPECT_EQ(fight.State()["enemy"]["health"], 0);
  EXPECT_EQ(fight.State()["gold"], gold);

  fight.Ads("reward");
  fight.Tap("FatalityButton");
  fight.WaitForMove();
  EXPECT_EQ(enemy->CurrentState(), eAnimationState::DeathByFatality);
  // The usual reward without surplus, paid now that the enemy has really fallen.
  EXPECT_EQ(fight.State()["gold"], gold + KillReward(enemy->level_index, false, 0));
  EXPECT_EQ(fight.State()["wave"], 1);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_THAT(fight.hits_on_hero, IsEmpty());
}

TEST(Fight, MercyBeforeTheHeroHasLoweredHisSwordDoesNotWakeTheNextWave) {
  // Tries the tap 0, 3, 6 and so on up to 21 frames after the button appears, to cover the hero's
  // way out of his attack.
  for (int delay = 0; delay < 24; delay += 3) {
    SCOPED_TRACE(fmt::format("after {} frames", delay));
    Fight fight({.segment = 3});
    fight.GiveEnemyHealth(20);
    fight.Chain(2);
    ASSERT_TRUE(fight.StepUntil([&] { return fight.HasControl("MercyButton"); }));
    fight.Step(delay);
    fight.TapAt(WindowRect(*FindObject("MercyButton")).centre());
    fight.WaitForMove();
    fight.Wait(3);
    EXPECT_THAT(fight.hits_on_hero, IsEmpty());
    // A second entry would mean that the end of the wave was handled twice, once for the tap and
    // once for the attack.
    EXPECT_THAT(fight.states, Contains(TEST_FOR_END_OF_WAVE).Times(1));
    EXPECT_EQ(fight.State()["wave"], 1);
  }
}

TEST(Fight, AHeroChosenAMomentBeforePlayStillRunsOn) {
  Game game({.prefs = {{"CURRENT_LEVEL", 2}}});
  game.WaitForControl("PlayButton");
  Fight::Hero().object().Destroy();
  // The new hero takes the old one's place right before the tap, so nothing that remembers the
  // first may be needed for the run.
  WVKCharacterHero::SpawnHero(*Fight::Battle().characterRender);
  game.TapAt(WindowRect(*FindObject("PlayButton")).centre());
  game.WaitFor("board", "ACCEPT_INPUT", 5);
}

TEST(Fight, LeavingDuringAnEnemysAttackDoesNotLockTheNextLevel) {
  Fight fight;
  fight.GiveEnemyHealth(kTough);
  fight.Chain(2);
  fight.WaitFor("battle", "ENEMY_RUN_TO_TARGET");
  // Loads the scene again with the enemy in mid-run. Anything that outlives the scene and still
  // counts him as busy would keep WaitForMove from finishing.
  LoadScene("_3_GameScene");
  fight.Tap("PlayButton");
  fight.WaitForMove();
  fight.Play(2);
}

TEST(Fight, AnEffectIsReusedOnceItsTimeIsUp) {
  Fight fight;
  BattleEffectPool& pool = *BattleEffectPool::Instance();
  const Object* first = &ShowBattleEffect(BattleEffType::ImpactNormal, fight.Enemy().object());
  fight.Wait(1.9f);
  // Still showing after 1.9 seconds, so the pool has to hand out another object.
  EXPECT_NE(&pool.GetEffByType(BattleEffType::ImpactNormal), first);
  fight.Wait(0.2f);
  EXPECT_FALSE(first->active());
  // After 2.1 seconds the first one is switched off and is given out again instead of a new one.
  EXPECT_EQ(&pool.GetEffByType(BattleEffType::ImpactNormal), first);
}

}  // namespace
}  // namespace lantern
