/*
 * Shows health as figures and bars. HPViewManager is handed its numbers by callers and plays the
 * clips that bring the enemy's panel in and out, while PlayerStatsView reads the hero's health
 * itself and lets its back bar sink towards the front one in Update. Each is reached through a
 * handle in run state that Awake fills in.
 */
#include "battle/health_panels.h"

#include <algorithm>

#include "battle/enemy.h"
#include "battle/hero.h"
#include "data/enemies.h"
#include "engine/animator.h"
#include "engine/image.h"
#include "engine/run_state.h"
#include "engine/text.h"
#include "engine/time.h"
#include "level/level.h"
#include "text/fight_texts.h"

namespace lantern {
namespace {

// A whole of 0 or less gives an empty bar instead of a division by zero. 30 of 120 gives 0.25, and
// 150 of 120 is held at 1.
float Fraction(int part, int whole) {
  return whole > 0 ? Clamp01(static_cast<float>(part) / static_cast<float>(whole)) : 0;
}

}  // namespace

Handle<HPViewManager> HPViewManager::Instance() { return RunState<Handle<HPViewManager>>(); }

void HPViewManager::Awake() {
  // The last one to wake takes the place, unlike PlayerStatsView, where the first keeps it.
  RunState<Handle<HPViewManager>>() = this;
  youText->text = FightText("you");
  UpdateHPBar(true, WVKCharacterHero::currentHeroHealth(), WVKCharacterHero::HeroHP());
}

void HPViewManager::UpdateHPBar(bool isPlayer, int currentHP, int totalHP) {
  (isPlayer ? playerHpText : enemyHpText)->text = std::to_string(currentHP);
  (isPlayer ? playerHpImg : enemyHpImg)->fill_amount = Fraction(currentHP, totalHP);
}

void HPViewManager::ShowView() {
  const auto enemy = WVKLevel::currentlyTargetedEnemy();
  if (!enemy) return;
  enemyText->text = EnemyCaption(enemy->enemyType()->Name, enemy->level_index);
  // Arriving at a wave asks for this more than once.
  if (enemyHPAnim->state() != "ShowHPEnemy") enemyHPAnim->Play("ShowHPEnemy");
}

void HPViewManager::HideView() { enemyHPAnim->Play("HideHPEnemy"); }

void HPViewManager::OnTakeDamageAnim(bool isPlayer) {
  Animator& panel = *(isPlayer ? myHPAnim : enemyHPAnim);
  panel.Play("TakeDamage");
  panel.Queue(isPlayer ? "YouHPNormal" : "EnemyHPNormal");
}

Handle<PlayerStatsView> PlayerStatsView::Instance() { return RunState<Handle<PlayerStatsView>>(); }

void PlayerStatsView::Awake() {
  if (!Instance()) RunState<Handle<PlayerStatsView>>() = this;
  updateHealthDisplay();
}

void PlayerStatsView::updateHealthDisplay() {
  const int now = WVKCharacterHero::currentHeroHealth();
  if (health) health->text = std::to_string(now);
  if (health_bar) health_bar->fill_amount = Fraction(now, WVKCharacterHero::HeroHP());
}

void PlayerStatsView::incrementHealth(float value) {
  WVKCharacterHero::Instance()->ModifyHealth(static_cast<int>(value));
  // Done before updateHealthDisplay moves the front bar, so that the back bar stands at least as
  // high as the old fill and has somewhere to sink from.
  health_bar_bg->fill_amount = std::max(health_bar_bg->fill_amount, health_bar->fill_amount);
  updateHealthDisplay();
}

void PlayerStatsView::Update() {
  if (!health_bar || !health_bar_bg) return;
  health_bar_bg->fill_amount =
      TrailingFill(health_bar_bg->fill_amount, health_bar->fill_amount, Time::Delta());
}

// At a fill_speed of 0.6, a trail at 0.8 over a fill of 0.5 stands at 0.74 after a tenth of a
// second and meets the fill after half a second, where the max stops it.
float TrailingFill(float trailing, float fill, float seconds) {
  return std::max(fill, trailing - PlayerStatsView::fill_speed * seconds);
}

}  // namespace lantern
