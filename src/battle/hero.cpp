/*
 * Spawns the hero, keeps his health within bounds, and takes him through walking in, standing,
 * flinching, dying and reviving. SpawnHero puts him off screen and makes him the Instance; SetUp
 * then fills his health and ties his handlers to the event hub, which drives him from there on.
 * Messages from his clips come in through OnMessage, and ChangeState pairs a state with its
 * animation. The hero's data row and the damage and target of the current attack are kept in run
 * state, apart from the hero himself.
 */
#include "battle/hero.h"

#include <algorithm>

#include "audio/audio_manager.h"
#include "battle/battle.h"
#include "battle/camera_controller.h"
#include "battle/enemy.h"
#include "battle/health_panels.h"
#include "battle/rules.h"
#include "battle/walker.h"
#include "core/events.h"
#include "core/saturate.h"
#include "core/utils.h"
#include "data/db.h"
#include "engine/animator.h"
#include "engine/random.h"
#include "frontend/ui_manager.h"
#include "progress/inventory.h"
#include "progress/player_data_prefs.h"
#include "services/ads_manager.h"

namespace lantern {
namespace {

constexpr Vec3 kStartPosition{12.45f, 0.3f, WVKCharacterBase::z_depth};
constexpr float kSetUpDelay = 0.5f;
constexpr float kWalkInSpeed = 0.05f;
constexpr float kFleeSpeed = 5;

// Kept outside the hero object, so the static accessors work when the scene has no hero.
struct Shared {
  const DBTypes::HEROES* heroData = nullptr;
  int damageToDealEnemy = 0;
  Handle<WVKCharacterEnemy> enemyToHit;
};

// An offset along x alone. It is added to the start position for walking in and subtracted for
// fleeing, so he leaves by the side opposite to the one he came from.
Vec3 OffScreen() { return {DB::GAMEDATA()[0].HeroOffScreen, 0, 0}; }

}  // namespace

Handle<WVKCharacterHero> WVKCharacterHero::Instance() { return SceneInstance<WVKCharacterHero>(); }

const DBTypes::HEROES*& WVKCharacterHero::heroData() { return RunState<Shared>().heroData; }

int& WVKCharacterHero::damageToDealEnemy() { return RunState<Shared>().damageToDealEnemy; }

Handle<WVKCharacterEnemy>& WVKCharacterHero::enemyToHit() { return RunState<Shared>().enemyToHit; }

WVKCharacterHero& WVKCharacterHero::SpawnHero(Object& parent) {
  const DBTypes::HEROES& row = DB::HEROES()[PlayerDataPrefs::CURRENT_HERO()];
  // ChangeState and the ultimates read UtilIndex through this pointer, so it has to be set before
  // the hero plays a clip.
  heroData() = &row;

  Object& knight = Instantiate("Heroes/" + row.Prefab);
  knight.SetParent(&parent);
  knight.name = row.Name;
  // Where he will walk in from, so that he does not jump there in full view.
  knight.SetPosition(kStartPosition + OffScreen());

  WVKCharacterHero& hero = *knight.Get<WVKCharacterHero>();
  // The spot where he will stand, not where he is now: SetUp, OnRunOn and RunOffLeft all reckon
  // from it.
  hero.char_base->startPosition = kStartPosition;
  hero.char_base->tint_color = kClear;
  hero.originScale = knight.scale;
  RunState<SingletonSlot<WVKCharacterHero>>().instance = hero;
  return hero;
}

int WVKCharacterHero::HeroHP() { return HeroHealthAt(PlayerDataPrefs::CURRENT_LEVEL_HP()); }

int WVKCharacterHero::HeroAtt() { return HeroDamageAt(PlayerDataPrefs::CURRENT_LEVEL_ATK()); }

int WVKCharacterHero::currentHeroHealth() {
  const auto hero = Instance();
  return hero ? hero->char_base->CurrentHealth() : 0;
}

void WVKCharacterHero::SetCurrentHeroHealth(int health) {
  const auto hero = Instance();
  if (!hero) return;
  // With a full health of 100, a request for 130 stores 100 and one for -20 stores 0. HeroHP
  // follows the saved health level, so the ceiling rises with upgrades.
  health = std::clamp(health, 0, HeroHP());
  hero->char_base->SetCurrentHealth(health);
  if (auto panels = HPViewManager::Instance()) panels->UpdateHPBar(true, health, HeroHP());
}

int WVKCharacterHero::ModifyHealth(int amount) {
  // The saturating sum keeps a huge amount from wrapping round before the clamp sees it. The
  // health is then read back, so the caller gets the clamped value, or 0 when there is no hero.
  SetCurrentHeroHealth(SaturatingAdd(currentHeroHealth(), amount));
  return currentHeroHealth();
}

bool WVKCharacterHero::IsIdle() {
  const auto hero = Instance();
  return hero && hero->char_base->CurrentState() == eAnimationState::Idle;
}

void WVKCharacterHero::Awake() {
  if (!char_base) char_base = object().Get<WVKCharacterBase>();
  StartRoutine(SetUpAfterAPause());
}

Routine WVKCharacterHero::SetUpAfterAPause() {
  co_await Seconds(kSetUpDelay);
  SetUp();
}

void WVKCharacterHero::SetUp() {
  // Both the delayed call and an early one from the fight end up here. A second pass would refill
  // his health, throw him back off screen and subscribe his handlers twice, so that one event
  // would be handled two times.
  if (std::exchange(set_up_, true)) return;
  SetCurrentHeroHealth(HeroHP());
  object().SetPosition(char_base->startPosition + OffScreen());
  Subscribe();
  // Shake, OnRunOn and the ultimate use this camera without a check, so SetUp must come before
  // them.
  characterCamera = FindObject("CameraLab")->Get<CameraController>();
  characterCamera->setMCTranform(object());
}

void WVKCharacterHero::Subscribe() {
  WVKEvents& events = *WVKEvents::Instance();
  events.onHeroRunOn.Add(this, &WVKCharacterHero::OnRunOn);
  events.onStopMoving.Add(this, &WVKCharacterHero::OnStopMoving);
  events.onFlee.Add(this, &WVKCharacterHero::RunOffLeft);
  events.onRunToWaveCommense.Add(this, &WVKCharacterHero::OnRunToWaveCommense);
  events.onHeroMeleeAttackStarts.Add(this, &WVKCharacterHero::OnHeroMeleeAttackStarts);
  events.onHeroReachesDestination.Add(this, &WVKCharacterHero::OnHeroReachesDestination);
  events.onHeroMeleeAttack.Add(this, &WVKCharacterHero::OnHeroMeleeAttack);
  events.onDealDamageToEnemy.Add(this, &WVKCharacterHero::OnDealDamageToEnemy);
  events.onHeroReachesHome.Add(this, &WVKCharacterHero::OnHeroReachesHome);
  // The lambda picks the two-argument overload, the one that adds the camera shake.
  events.onHeroTakeDamage.Add(
      this, [this](int amount, int hitValue) { OnHeroTakeDamage(amount, hitValue); });
  events.onHeroDied.Add(this, &WVKCharacterHero::OnHeroDied);
  events.onRevive.Add(this, &WVKCharacterHero::Revive);
  char_base->onClipEnded.Add(this, &WVKCharacterHero::ProcessAnimationEnded);
}

void WVKCharacterHero::OnMessage(const Message& message) {
  const std::string& name = message.name;
  // These carry a clip's name and are passed on as if the clip had ended, so they reach
  // ProcessAnimationEnded, which reads the name to decide what the blow does.
  if (name == "MakeHit" || name == "ReceiveHit") char_base->onClipEnded(message.As<std::string>());
  if (name == "HandleAttackRevert") HandleAttackRevert();
  if (name == "FootStep") WVKCharacterBase::PlayFootSound();
  if (name == "InitUtilEff") InitUtilEff();
  if (name == "MakeHitUil") MakeHitUil(message.As<int>());
  if (name == "InitFatalityEff") InitFatalityEff();
  if (name == "MakeSlowMotion") MakeSlowMotion();
  if (name == "MakeHitFatalityEff") MakeHitFatalityEff();
}

void WVKCharacterHero::ChangeState(eAnimationState new_state) {
  // Asking for the state he is already in does nothing, so a running clip is not restarted. Normal
  // is let through because a chain plays several swings in a row in that state, and each of them
  // needs its clip started anew.
  if (char_base->CurrentState() == new_state && new_state != eAnimationState::Normal) return;
  char_base->SetAnimationState(new_state);

  // The flinch is played with the rest of the hit's looks.
  if (new_state == eAnimationState::Hit) return;
  if (new_state == eAnimationState::Die) {
    char_base->PlayAnimation("Die", Random::Range(0, 2));
    char_base->HitTints(0.15f);
    return;
  }
  char_base->PlayAnimation(NameOf(new_state), heroData()->UtilIndex);
  if (new_state == eAnimationState::Util) characterCamera->ShakeUlti(1.5f, 8, 15.2f, -0.5f);
}

void WVKCharacterHero::OnRunOn() {
  ChangeState(eAnimationState::Run);
  characterCamera->setCamera(CAM_STATE::FOLLOW_MC, 0);
  // The battle hears of his arrival through this callback, which is what moves it on from the
  // walk.
  const Callback arrive = [] { WVKGAMESTATE::Instance()->OnRunOnComplete(); };
  StartRoutine(WVKTween::MoveToLocation(object(), char_base->startPosition, kWalkInSpeed, false,
                                        arrive, false));
}

void WVKCharacterHero::RunOffLeft() {
  ChangeState(eAnimationState::Run);
  StartRoutine(WVKTween::MoveToLocation(object(), char_base->startPosition - OffScreen(),
                                        kFleeSpeed, false, WVKEvents::OnFleeComplete, true));
}

void WVKCharacterHero::OnRunToWaveCommense() {
  ChangeState(eAnimationState::Run);
  WVKLevel::State().EnemySearchResult = eTargetSearchResult::Found;
  WVKLevel::SelectNextTarget();
}

void WVKCharacterHero::OnStopMoving() {
  // Shows the enemy's panel only if an enemy is targeted by now, so the target has to be picked
  // before he stops.
  HPViewManager::Instance()->ShowView();
  ChangeState(eAnimationState::Idle);
  characterCamera->setCamera(CAM_STATE::BATTLE, 0);

  const int wave = WVKLevel::State().currentWave;
  if (WVKLevel::CurrentLevelInfo().ID != 1 && (wave == 1 || wave == 2)) {
    AdsManager::Instance()->ShowInterstitialAds("new_stage", "");
  }
}

void WVKCharacterHero::Shake() { characterCamera->Shake(-1, 0.1f, 0.05f); }

// The shake comes even with an amount of 0, as the test for that is inside the other overload.
void WVKCharacterHero::OnHeroTakeDamage(int amount, int hitValue) {
  OnHeroTakeDamage(amount, hitValue, true);
  Shake();
}

// A zero amount costs no health and shows no flinch, but the death check at the end still runs. A
// hero already at 0 can therefore fall on a last swing that deals nothing.
void WVKCharacterHero::OnHeroTakeDamage(int amount, int hitValue, bool play_hit) {
  if (amount != 0) {
    ModifyHealth(-amount);
    // Only a flinch leads out of this state, and a blow that does nothing shows none.
    if (play_hit) ChangeState(eAnimationState::Hit);
    char_base->OnTakeDamage(amount, hitValue, play_hit);
    WVKAudioManager::PlayAudio(eWVKAudioChannels::PlayerVoice, hurt_audio, Inventory::SFXVolume(),
                               -1, true);
  }

  // He stays on his feet until the attack's last swing.
  const auto attacker = WVKLevel::currentlyTargetedEnemy();
  // The count is the enemy's, not his own. If three swings are coming and the first takes his last
  // health, he goes on flinching while the count is 3 and 2, and dies when it is 1. With no
  // targeted enemy he does not fall here at all.
  if (currentHeroHealth() <= 0 && attacker && attacker->left_attack_count == 1) {
    Inventory::Deaths.Add(1);
    ChangeState(eAnimationState::Die);
  }
}

void WVKCharacterHero::OnHeroDied() {
  Utils::LogWarning("calling hero died");
  WVKGAMESTATE& battle = *WVKGAMESTATE::Instance();
  // Lets the enemies have their turn again after a revival.
  --battle.last_turn_checked_enemy_attack;
  AdsManager::Instance()->ShowInterstitialAds("level_lose", "");
  // A handler set in answer_defeat takes the defeat over completely; the lose screen opens only
  // without one.
  if (battle.answer_defeat) {
    battle.answer_defeat();
  } else {
    UIManager::Instance()->ChangScreen(GameScreen::LevelLose);
  }
}

// Puts both fighters back to full health, so the damage already done to the targeted enemy is lost
// too. The battle's state is set last, so that its test for the end of the wave finds the two of
// them alive and the game no longer over.
void WVKCharacterHero::Revive() {
  WVKLevel::State().isGameOver = false;
  char_base->animController->SetTrigger("Revival");
  SetCurrentHeroHealth(HeroHP());
  if (const auto enemy = WVKLevel::currentlyTargetedEnemy()) {
    enemy->animController->SetTrigger("Revival");
    enemy->SetCurrentHealth(enemy->TotalHealth);
  }
  ChangeState(eAnimationState::Idle);
  WVKGAMESTATE::Instance()->SetState(GameState::TEST_FOR_END_OF_WAVE);
}

}  // namespace lantern
