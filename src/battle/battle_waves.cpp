// Between turns: the walk from wave to wave, and the tests that end a wave and the level.
#include "audio/sound_manager.h"
#include "battle/battle.h"
#include "battle/camera_controller.h"
#include "battle/effect_pool.h"
#include "battle/enemy.h"
#include "battle/health_panels.h"
#include "battle/hero.h"
#include "battle/parallax.h"
#include "battle/rules.h"
#include "core/events.h"
#include "core/time_helper.h"
#include "core/utils.h"
#include "engine/time.h"
#include "level/game_ui.h"
#include "level/tutorial_manager.h"

namespace lantern::GAME {
namespace {

// In world units.
constexpr float kStridePerFrame = 0.25f;
// The hero walks towards lower x and stops on the higher side of the first enemy.
constexpr float kFightingDistance = 1;
constexpr float kNearEnough = 0.2f;

// With the interval below, a walk heals for about half a second at most.
constexpr int kHealsPerWalk = 5;
constexpr float kHealInterval = 0.1f;

// Indexed by the tutorial step, so only steps 0 and 1 show a hand.
constexpr const char* kTutorialChains[] = {"1_0|2_0|2_1|2_2", "3_1|2_2|3_2"};

WVKCharacterHero& Hero() { return *WVKCharacterHero::Instance(); }

}  // namespace

using enum GameState;

void WVKGAMESTATE::OnSetState_MAINMENU() {
  Utils::Log("OnSetState MainMenu !");
  if (const auto camera = Hero().characterCamera) camera->setCamera(CAM_STATE::FOLLOW_MC, -1);
}

void WVKGAMESTATE::OnSetState_RUNON() {
  // DoState_IDLE does nothing until this is set.
  game_has_started = true;
  // While this holds, DoState_RUN_TO_WAVE neither moves the hero nor heals him.
  firstEnemy = true;
  // A hero who was chosen a moment ago is not listening yet.
  Hero().SetUp();
  WVKEvents::OnEnableTiles(false);
  WVKEvents::OnRunToWaveCommense();
  WVKEvents::OnHeroRunOn();
}

void WVKGAMESTATE::OnSetState_RUN_TO_WAVE() {
  if (WVKLevel::State().isGameOver) {
    SetState(TEST_FOR_GAME_OVER);
    return;
  }
  // Counts left from the last wave would otherwise be spent as attacks on the new one.
  currentAttackCount = {};
  WVKEvents::OnHeroAttackCompleted();
  WVKEvents::OnRunToWaveCommense();
  HPViewManager::Instance()->HideView();
  WVKEvents::OnEnableTiles(false);
}

void WVKGAMESTATE::DoState_RUN_TO_WAVE() {
  if (WVKLevel::State().isPaused) return;
  const WVKLevel::Wave wave = WVKLevel::currentWaveEnemies();
  Object& hero = Hero().object();
  // A reference, so the assignment below changes the hero's own start position to suit the new
  // wave.
  Vec3& home = Hero().char_base->startPosition;

  // Also a reference: setting it to 1 writes to the parallax controller's own value. That happens
  // for an empty wave, or when the value is still 0 although the first enemy stands beyond his
  // starting x.
  float& ground_moved = WVKParalaxController::amount_moved();
  if (wave.empty() || (ground_moved == 0 && wave[0]->Position().x > wave[0]->startPosition.x)) {
    ground_moved = 1;
  }

  if (!firstEnemy) {
    // rangeHealth lets the heal start once per walk; OnSetState_RUN_TO_WAVE_END clears it for the
    // next.
    if (!rangeHealth) StartWalkingHeal();
    if (!wave.empty()) home = wave[0]->Position() + Vec3(kFightingDistance, 0, 0);
    hero.SetPosition(hero.Position() + hero.Forward() * kStridePerFrame);
  }
  // The stride after arriving brings him within reach; there is nothing else left to do.
  if (ChangeIsPending()) return;

  Hero().characterCamera->setCamera(CAM_STATE::FOLLOW_MC, WVKLevel::State().currentWave);
  // With the first enemy at x = -10, home is -9 and the hero has arrived once his x is -8.8 or
  // less. An empty wave has nobody to walk to and ends the run at once.
  if (wave.empty() || hero.Position().x <= home.x + kNearEnough) ArriveAtWave();
}

void WVKGAMESTATE::ArriveAtWave() {
  WVKEvents::OnStopMoving();
  Hero().ChangeState(eAnimationState::Idle);
  // If this stayed set, OnSetState_SHOW_DIALOGUE_END would send the hero off on another run.
  can_go_to_next_wave = false;
  SetState(RUN_TO_WAVE_END);
  Hero().characterCamera->setCamera(CAM_STATE::BATTLE, WVKLevel::State().currentWave);
}

void WVKGAMESTATE::StartWalkingHeal() {
  rangeHealth = true;
  // A timer from the previous walk may still be ticking, and would share the counter reset below.
  TimeHelper::KillTimer(heal_timer_);
  rangeHealthCount = 0;

  // The amount is worked out once, from the maximum health at the start of the walk. The timer
  // ends itself on the first tick that finds five heals done or the hero at full health.
  const auto sip = [this, amount = WalkingHeal(WVKCharacterHero::HeroHP())] {
    if (rangeHealthCount >= kHealsPerWalk ||
        WVKCharacterHero::currentHeroHealth() >= WVKCharacterHero::HeroHP()) {
      TimeHelper::KillTimer(std::exchange(heal_timer_, -1));
      return;
    }
    ++rangeHealthCount;
    SoundManager::PlaySound(SoundName::GainHP);
    Hero().ModifyHealth(amount);
    ShowBattleEffect(BattleEffType::VFX_Healing, Hero().object());
  };
  heal_timer_ = TimeHelper::SetRepeatTimer(sip, kHealInterval);
}

// The first arrival passes through here twice: once to go through the powerup tutorial check, and
// again to open the dialogue. Later arrivals go straight to the nukes.
void WVKGAMESTATE::OnSetState_RUN_TO_WAVE_END() {
  if (const auto panel = UIGameUI::Current()) {
    panel->SetStageState(WVKLevel::State().currentWave);
    panel->OfferHealing();
  }
  WVKEvents::OnRunToWaveComplete();
  rangeHealth = false;
  HPViewManager::Instance()->ShowView();
  WVKLevel::State().WaveChanged = false;

  if (!powerups_tutorial_test_done) {
    // A repeat visit within 0.05 seconds of the last check requests no further state.
    if (Time::Now() - last_powerup_check < 0.05) return;
    last_powerup_check = Time::Now();
    SetState(CHECK_POWERUP_TUTORIAL);
  } else if (done_opening_dialogue) {
    SetState(DO_NUKES);
  } else {
    SetState(SHOW_DIALOGUE);
    done_opening_dialogue = true;
    firstEnemy = false;
  }
}

void WVKGAMESTATE::OnSetState_CHECK_POWERUP_TUTORIAL() {
  powerups_tutorial_test_done = true;
  SetState(RUN_TO_WAVE_END);
}

void WVKGAMESTATE::OnSetState_SHOW_DIALOGUE() {
  // The hook is optional. When it returns true, this handler requests nothing, and the battle
  // stays in the dialogue state.
  if (wait_for_dialogue && wait_for_dialogue()) return;
  const auto tutorial = TutorialManager::GetInstance();
  const int step = TutorialManager::tutorialStep();
  if (tutorial->CheckHasTutorial() && step < std::ssize(kTutorialChains)) {
    tutorial->HandSlide(kTutorialChains[step]);
  }
  SetState(SHOW_DIALOGUE_END);
}

void WVKGAMESTATE::OnSetState_SHOW_DIALOGUE_END() {
  if (can_go_to_next_wave) {
    SetState(RUN_TO_WAVE);
  } else if (WVKLevel::LivingEnemies() == 0) {
    WVKLevel::DoEnemyHouseCleaning();
    // The test requested next branches on EnemySearchResult, so the dead are cleared and a target
    // sought before it.
    WVKLevel::SelectNextTarget();
    SetState(TEST_FOR_END_OF_WAVE);
  } else {
    SetState(WVKCharacterHero::currentHeroHealth() > 0 ? IDLE : DO_NUKES);
  }
}

void WVKGAMESTATE::OnSetState_CHECK_TRIGGERS() {
  WVKEvents::OnCheckTriggers();
  StartRoutine(TestForEndOfWaveShortly());
}

Routine WVKGAMESTATE::TestForEndOfWaveShortly() {
  co_await Seconds(0.1f);
  // During the pause a trigger may have changed the state or asked for a change, and that takes
  // precedence over the wave test.
  if (CurrentState() == CHECK_TRIGGERS && !ChangeIsPending()) SetState(TEST_FOR_END_OF_WAVE);
}

void WVKGAMESTATE::OnSetState_TEST_FOR_END_OF_WAVE() {
  // A finished level, no moves left, or attackers still waiting to strike all lead to the game
  // over test instead of a new wave.
  if (WVKLevel::LevelStatus() != LevelStatusTypes::IN_PROGRESS || WVKLevel::RemainingMoves() <= 0 ||
      !enemies_attacking_ths_turn.empty()) {
    SetState(TEST_FOR_GAME_OVER);
    return;
  }
  WVKEvents::OnCheckTriggers();
  // A trigger may have switched the state during the call above; going on would override its
  // choice.
  if (CurrentState() != TEST_FOR_END_OF_WAVE) return;

  switch (WVKLevel::State().EnemySearchResult) {
    case eTargetSearchResult::None:
      SetState(IDLE);
      break;
    case eTargetSearchResult::Found:
      WVKLevel::LivingEnemies() > 0 ? SetState(SHOW_DIALOGUE) : WVKEvents::OnRunToWaveCommense();
      break;
    case eTargetSearchResult::NextWave:
      can_go_to_next_wave = true;
      SetState(RUN_TO_WAVE);
      break;
  }
}

void WVKGAMESTATE::OnSetState_TEST_FOR_GAME_OVER() {
  if (LevelStatus() == LevelStatusTypes::SUCCESS) {
    SetState(GAME_OVER);
    WVKEvents::OnVictory();
    return;
  }
  // The first visit with a dead hero sets the flag, reports the death and plays the winner's
  // animation. A later visit finds the flag set and goes straight to GAME_OVER, so none of that
  // happens twice.
  if (!WVKLevel::State().isGameOver) {
    if (WVKCharacterHero::currentHeroHealth() > 0) {
      SetState(IDLE);
      return;
    }
    WVKLevel::State().isGameOver = true;
    WVKEvents::OnHeroDied();
    if (const auto winner = enemy()) winner->PlayAnimation("Win");
  }
  SetState(GAME_OVER);
}

}  // namespace lantern::GAME
