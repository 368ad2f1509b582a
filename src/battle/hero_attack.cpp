// One kind's chain, as a series of swings: each clip lands its blow and then asks for the next.
#include "audio/audio_manager.h"
#include "audio/sound_manager.h"
#include "battle/battle.h"
#include "battle/effect_pool.h"
#include "battle/enemy.h"
#include "battle/hero.h"
#include "battle/rules.h"
#include "board/board_state.h"
#include "core/events.h"
#include "core/saturate.h"
#include "data/heroes.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "progress/inventory.h"

namespace lantern {
namespace {

// Long enough for the chain's tiles to fly to him.
constexpr float kWindUp = 1;

// Empty when the chain has no multiplier, which is what the callers test for.
const std::string& Multiplier() { return BOARD::WVKBOARDSTATE::comboSelected(); }

}  // namespace

int WVKCharacterHero::current_tile_type_index() const {
  return WVKGAMESTATE::Instance()->AttackIndex();
}

// Fixes the damage and the target for the whole chain. No walk is started: the arrival is raised
// at once, so he strikes from where he stands. Without a target nothing is raised and the chain
// does not begin.
void WVKCharacterHero::OnHeroMeleeAttackStarts() {
  const auto target = WVKLevel::currentlyTargetedEnemy();
  if (!target) return;
  damageToDealEnemy() = HeroAtt();
  enemyToHit() = target;
  WVKEvents::OnHeroReachesDestination();
}

void WVKCharacterHero::OnHeroReachesDestination() {
  After(*this, kWindUp, WVKEvents::OnHeroMeleeAttack);
}

void WVKCharacterHero::OnHeroMeleeAttack() {
  // left_attack_count must already hold the chain's swings, since both the damage list and the
  // scale step are worked out from it.
  ActualDamageToDeal = SwingDamages(left_attack_count, damageToDealEnemy(), Multiplier());
  // A tenth of his own size, shared among the swings: at a scale of 1 and five swings, a step is
  // 0.02. The max avoids dividing by zero.
  distanceScale = Vec3(originScale.x * 0.1f / std::max(left_attack_count, 1));

  // A single swing with a multiplier goes straight to the ultimate, because HandleAttackRevert,
  // which otherwise picks the finish, runs only after a swing.
  if (left_attack_count > 1 || Multiplier().empty()) {
    ChangeState(eAnimationState::Normal);
  } else {
    SoundManager::PlaySound(SoundName::FinishChainHigh);
    ChangeState(eAnimationState::Util);
  }
}

// Goes by a part of the clip's name, and the first match wins. A name that holds none of these
// words is ignored.
void WVKCharacterHero::ProcessAnimationEnded(const std::string& clip) {
  const auto says = [&clip](std::string_view word) { return clip.find(word) != clip.npos; };
  const bool combo = says("Combo_");

  if (combo || says("Normal_")) {
    const int hitValue = WVKCharacterBase::HitValueOf(clip);
    DealDamageToEnemy(hitValue, false);
    // Tested after the blow, once the listeners to its event have had their turn.
    if (enemyToHit()) {
      ShowBattleEffect(combo ? BattleEffType::ImpactCombo : BattleEffType::ImpactNormal,
                       enemyToHit()->object(), WVKCharacterBase::hitPos.at(hitValue), {0, -90, 0});
    }
    combo ? SoundManager::PlaySound(SoundName::BoneCrackMed) : WVKCharacterBase::PlayHitSound();
  } else if (says("Util_")) {
    // MakeHitUil slows time and then sends the final hit here, so full speed returns with that
    // blow.
    Time::SetScale(1);
    DealDamageToEnemy(WVKCharacterBase::HitValueOf(clip), true);
  } else if (says("Hit")) {
    ChangeState(eAnimationState::Idle);
  }
}

void WVKCharacterHero::DealDamageToEnemy(int hitValue, bool byUtil) {
  WVKEvents::OnDealDamageToEnemy(hitValue, byUtil);
}

void WVKCharacterHero::OnDealDamageToEnemy(int hitValue, bool byUtil) {
  if (!sword_slash_audio.empty()) {
    WVKAudioManager::PlayAudio(eWVKAudioChannels::Hits, Random::Pick(sword_slash_audio),
                               Inventory::SFXVolume(), -1, true);
  }
  if (ActualDamageToDeal.empty()) return;

  int damage = ActualDamageToDeal.front();
  if (WVKLevel::State().hasX2Damage) damage = SaturatingAdd(damage, damage);
  // Read before the entry is erased, so a size of 1 means that this is the last blow. Listeners to
  // the event still see the current swing in the list.
  const bool finalHit = ActualDamageToDeal.size() == 1;
  WVKEvents::OnEnemyTakeDamage(damage, enemyToHit().get(), hitValue, finalHit, byUtil);
  Shake();
  ActualDamageToDeal.erase(ActualDamageToDeal.begin());
}

// Ends one swing and picks the next. From three swings, the count drops to 2 and plays Normal,
// then to 1 and plays the finish, then to 0 and sends him home.
void WVKCharacterHero::HandleAttackRevert() {
  WVKGAMESTATE& battle = *WVKGAMESTATE::Instance();
  --left_attack_count;
  // The tiles that he ate have made him bigger, and each swing works some of that off.
  CancelTweens(object());
  // With a scale of 1 and five swings, he stands at 1.08 after the first and at exactly his
  // original size after the last. The older tween is cancelled first, or the two would both be
  // setting his scale.
  TweenScale(object(), originScale + distanceScale * static_cast<float>(left_attack_count), 0.1f);

  if (left_attack_count > 1) {
    ChangeState(eAnimationState::Normal);
  } else if (left_attack_count == 1) {
    const bool multiplied = !Multiplier().empty();
    // The count kept by the battle for this kind of tile, since left_attack_count is down to 1
    // here and no longer tells how long the chain was.
    const int chain_length = battle.currentAttackCount.at(current_tile_type_index());
    const eAnimationState finish = FinishingSwing(chain_length, multiplied, heroData()->UtilIndex);
    if (finish != eAnimationState::Normal) {
      SoundManager::PlaySound(multiplied ? SoundName::FinishChainHigh : SoundName::FinishChainMed);
    }
    ChangeState(finish);
  } else {
    battle.SetState(GameState::RETURN_TO_HOME);
  }
}

void WVKCharacterHero::OnHeroReachesHome() {
  ChangeState(eAnimationState::Idle);
  WVKGAMESTATE::Instance()->SetState(GameState::RETURNED_HOME);
  // The doubling holds for all the chain's swings and is dropped once he is home.
  WVKLevel::State().hasX2Damage = false;
}

}  // namespace lantern
