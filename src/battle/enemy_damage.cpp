// The hits that an enemy takes, its reward and its deaths.
#include <algorithm>

#include "audio/sound_manager.h"
#include "battle/battle.h"
#include "battle/damage_banner.h"
#include "battle/effect_pool.h"
#include "battle/enemy.h"
#include "battle/fatality_panel.h"
#include "battle/health_panels.h"
#include "battle/hero.h"
#include "battle/rules.h"
#include "core/events.h"
#include "core/game_manager.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "frontend/ui_manager.h"
#include "progress/inventory.h"

namespace lantern {
namespace {

// How long the chosen ending plays before the body bursts into coins.
constexpr float kFarewellSeconds = 2;

WVKDamageTextDisplay& BannerAt(const WVKCharacterEnemy& enemy) {
  // The position is set afresh because the display adds its own offset to it on showing. With the
  // default offset the banner ends up 500 - 122 = 378 above the enemy's position.
  WVKDamageTextDisplay& banner = *enemy.game_state->damage_text;
  banner.target_position = enemy.Position() - Vec3(0, 122, 0);
  return banner;
}

}  // namespace

void WVKCharacterEnemy::OnTakeDamage(int attack, WVKCharacterEnemy* enemy, int hitValue,
                                     bool finalHit, bool byUtil) {
  if (enemy != this || !WVKLevel::IsInCurrentWave(*this)) return;
  // A negative attack would otherwise raise the health.
  attack = std::max(attack, 0);

  const int swings_left = WVKCharacterHero::Instance()->left_attack_count;
  // The first hit that empties the health fixes the number of swings; later hits of the chain must
  // not overwrite it with a smaller one. With 30 health, an attack of 40 and 3 swings left,
  // `overkillHit` becomes 3.
  if (!overkill && attack >= CurrentHealth() && swings_left > 1) {
    overkill = true;
    overkillHit = swings_left;
  }

  // Starts from the shown health, because a beaten enemy that waits holds the largest int.
  // Subtracting from that would bring it back to life on the next hit of the chain.
  const int health = std::max(ShownHealth() - attack, 0);
  const bool waits =
      WaitsForFinish(GameManager::Instance()->dataCreatePlayer.testSegmentId, final_wave);
  if (health == 0 && waits) {
    SetCurrentHealth(kAwaitingFinish);
    // The bar is set to empty by hand, since the stored health is now the waiting mark and not 0.
    HPViewManager::Instance()->UpdateHPBar(false, 0, TotalHealth);
  } else {
    SetCurrentHealth(health);
  }

  // This is the base class's overload with three arguments, not a call to itself.
  OnTakeDamage(attack, hitValue, true);
  if (byUtil) BannerAt(*this).ShowCritical();

  // Beaten or not, it takes the whole chain before it falls.
  if (health > 0 || !finalHit) return;
  // Stored and not paid here, because an enemy that waits for the player's choice is paid only in
  // onNewKilled.
  killCoin = KillReward(level_index, isBoss, overkill ? overkillHit : 0);
  if (overkill) BannerAt(*this).ShowOverkill();
  waits ? AwaitFinish() : FallDead(byUtil);
}

void WVKCharacterEnemy::PayOut() {
  UIManager::Instance()->AddCoinAnim(killCoin);
  WVKEvents::OnEnemyKilled(this);
  Inventory::Kills.Add(1);
  RestoreTint(true);
}

void WVKCharacterEnemy::FallDead(bool byUtil) {
  PayOut();
  // Gives 0 or 1 for an ordinary death and 2 or 3 for one by `byUtil`, so the two kinds use
  // separate variants.
  ChangeState(eAnimationState::Die, Random::Range(0, 2) + (byUtil ? 2 : 0));
  BurstIntoCoins();
}

void WVKCharacterEnemy::AwaitFinish() {
  // The panel opens only after the short step to the left has ended and the enemy is dizzy.
  TweenMoveX(object(), Position().x - 0.25f, 0.05f).OnComplete([this] {
    ChangeState(eAnimationState::Dizzy);
    UIFatality::Instance()->ShowPanel(UIFatality::kChoiceFirst);
  });
}

void WVKCharacterEnemy::onNewKilled(bool byFatality) {
  // Opens the finish that EndFinish closes two seconds later, once the ending has been shown.
  game_state->BeginFinish();
  PayOut();
  ChangeState(byFatality ? eAnimationState::DeathByFatality : eAnimationState::Mercy);
  After(*this, kFarewellSeconds, [this] {
    BurstIntoCoins();
    game_state->EndFinish();
    // This enemy does not pass through idle again, so the shared flag is released by hand.
    standing_idle() = true;
    Time::SetScale(1);
  });
}

void WVKCharacterEnemy::BurstIntoCoins() {
  ShowBattleEffect(BattleEffType::VFX_Coin, object());
  // Must come before the kill sound, which it would otherwise cut off.
  SoundManager::StopAllSounds();
  SoundManager::PlaySound(SoundName::Kill);
}

}  // namespace lantern
