/*
 * Runs an enemy's attack as a chain of animation messages. HandleAttack chooses the number of
 * swings and plays the first; the clip's messages then deal the damage and, at its end, either
 * start the next swing or return the enemy to idle and tell the game state. ChangeState is the
 * gate for changes of pose and plays the matching clip. Damage and move counts arrive as events,
 * which Awake subscribes to. One flag, shared by all enemies of the run, tells whether an attack
 * is under way.
 */
#include "battle/enemy.h"

#include "battle/battle.h"
#include "battle/character_effects.h"
#include "battle/effect_pool.h"
#include "battle/hero.h"
#include "battle/special_effects.h"
#include "core/events.h"
#include "core/utils.h"
#include "data/db.h"
#include "engine/random.h"

namespace lantern {
namespace {

struct Shared {
  bool standing_idle = true;
};

// States that may be entered again while they are current: a second swing or hit has to restart
// its clip, and a repeated idle refreshes the tint.
bool MayRepeat(eAnimationState state) {
  using enum eAnimationState;
  return state == Idle || state == Hit || state == Normal;
}

}  // namespace

WVKCharacterEnemy& WVKCharacterEnemy::SpawnInstance(std::string_view prefab) {
  // The result is dereferenced at once, so the prefab must exist and carry this component.
  return *Instantiate("Enemies/" + std::string(prefab)).Get<WVKCharacterEnemy>();
}

bool& WVKCharacterEnemy::standing_idle() { return RunState<Shared>().standing_idle; }

void WVKCharacterEnemy::Awake() {
  WVKCharacterBase::Awake();
  if (const DBTypes::ENEMIES* row = enemyType()) object().name = row->Name;
  if (const auto events = WVKEvents::Instance()) {
    // The event names its target, and each subscribed enemy hears it, so OnTakeDamage first checks
    // that the hit is its own.
    events->onEnemyTakeDamage.Add(
        this, [this](int attack, WVKCharacterEnemy* enemy, int hitValue, bool finalHit,
                     bool byUtil) { OnTakeDamage(attack, enemy, hitValue, finalHit, byUtil); });
    events->onRemainingMovesChange.Add(this, &WVKCharacterEnemy::onMovesChange);
  }
}

// Not in Awake: the spawner sets the position only after making the enemy.
void WVKCharacterEnemy::Start() { object().SetPosition(startPosition); }

void WVKCharacterEnemy::OnMessage(const Message& message) {
  const std::string& name = message.name;
  if (name == "MakeHit") MakeHit(message.As<std::string>());
  if (name == "HandleAttackRevert") HandleAttackRevert();
  if (name == "ReceiveHit") onClipEnded(message.As<std::string>());
  if (name == "OnHeroHitDealDamage") OnHeroHitDealDamage(message.As<int>());
}

int WVKCharacterEnemy::FrozenDuration() {
  const WVKSpecialEffects* effect =
      WVKExtentionCharacters::FetchEffect(*this, DBTypes::POWERUPS::eElement::COCA);
  // Another power-up of the same element does not count as freezing. The row is compared by
  // address, so `powerup` has to point into the table itself.
  return effect && effect->powerup == &DB::POWERUPS().FREEZE() ? effect->active_for : 0;
}

void WVKCharacterEnemy::onMovesChange() {
  // The count stands still for enemies of other waves and for frozen ones, so freezing puts the
  // attack off by the moves it lasts.
  if (object().active() && !isDead() && WVKLevel::IsInCurrentWave(*this) &&
      !WVKExtentionCharacters::ShouldBeFrozen(*this)) {
    --movesRemainingBeforeAttack;
  }
}

void WVKCharacterEnemy::performAttack() {
  if (object().active()) HandleAttack(eAnimationState::Normal);
}

void WVKCharacterEnemy::HandleAttack(eAnimationState attack) {
  has_attacked_ = true;
  // Gives 2 or 3, as the upper bound is left out. With 2, the first revert leaves 1 and swings
  // again; the second leaves 0 and ends the attack.
  left_attack_count = Random::Range(2, 4);
  standing_idle() = false;
  ChangeState(attack);
}

void WVKCharacterEnemy::MakeHit(const std::string& name) {
  // Messages from clips other than the normal swings do no damage here.
  if (name.find("Normal_") == name.npos) return;
  // The same number goes out with the damage and picks the spot on the hero for the impact, so
  // `hitPos` needs an entry for each hit in the clips.
  const int hitValue = HitValueOf(name);
  OnHeroHitDealDamage(hitValue);
  ShowBattleEffect(BattleEffType::ImpactNormal, WVKCharacterHero::Instance()->object(),
                   hitPos.at(hitValue), {0, 90, 0});
  PlayHitSound();
  onClipEnded(name);
}

void WVKCharacterEnemy::OnHeroHitDealDamage(int hitValue) {
  if (!object().active()) return;
  // A bad trigger frame is only logged, so MakeHit can still go on to its effect, its sound and
  // the end of the clip.
  try {
    WVKEvents::OnHeroTakeDamage(currentEnemyDamageToDealToHero, hitValue);
  } catch (const InvalidTriggerFrameException& error) {
    Utils::LogWarning(error.what());
  }
}

void WVKCharacterEnemy::HandleAttackRevert() {
  // Counted before the check, so a hidden enemy still uses up its swing but changes no state.
  --left_attack_count;
  if (!object().active()) return;
  if (left_attack_count > 0) {
    ChangeState(eAnimationState::Normal);
  } else {
    ChangeState(eAnimationState::Idle);
    game_state->SetState(GameState::ENEMY_RETURNED_HOME);
  }
}

void WVKCharacterEnemy::ChangeState(eAnimationState next, int param) {
  using enum eAnimationState;
  // Nothing leads out of Die. Otherwise a state that is already current is ignored unless it may
  // repeat: a second Dizzy does nothing, while a second Hit plays again.
  if (CurrentState() == Die || (CurrentState() == next && !MayRepeat(next))) return;
  SetAnimationState(next);

  switch (next) {
    case Idle:
      // This ends the attack for everyone who reads the shared flag, so it belongs to the entry
      // into idle and not to a single clip.
      standing_idle() = true;
      PlayAnimation("Idle");
      TintToColor(WVKExtentionCharacters::EffectTintColor(*this), 0);
      break;
    case Run:
      PlayAnimation("Walk");
      break;
    case Hit:
    case Normal:
      PlayAnimation(NameOf(next), param);
      break;
    case Dizzy:
      PlayAnimation("Dizzi");
      break;
    case Die:
    case DeathByFatality:
    case Mercy:
      PlayAnimation(NameOf(next), param);
      HitTints(0.15f);
      WVKEvents::OnEnemyKilled(this);
      break;
    default:
      break;
  }
}

}  // namespace lantern
