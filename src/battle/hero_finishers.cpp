// The hero's two big moves: the ultimate that ends a chain with a multiplier, and the finishing
// move on a dizzy enemy.
#include <fmt/core.h>

#include "audio/sound_manager.h"
#include "battle/effect_pool.h"
#include "battle/enemy.h"
#include "battle/hero.h"
#include "battle/skeleton.h"
#include "data/heroes.h"
#include "engine/time.h"
#include "engine/tween.h"

namespace lantern {
namespace {

// The charge effect is shown on the hero and the impact on the enemy. hit_value chooses the place
// of the impact in hitPos and the enemy's flinch.
struct Ultimate {
  BattleEffType charge;
  Vec3 charge_position;
  Vec3 charge_rotation;
  BattleEffType impact;
  Vec3 impact_rotation;
  int hit_value;
};

// By the hero's UtilIndex.
// clang-format off
using enum BattleEffType;
// UtilIndex is used directly as the row number, so a row put in the middle would give later heroes
// the wrong move.
constexpr Ultimate kUltimates[] = {
    {Projectile_Batman, {1, 1.8f, 0},            {20, 0, 90},   Impact_Batman,   {0, 0, 0},   2},
    {VFX_Goku,          {1.5f, 1.522f, -0.58f},  {0, -90, 0},   Impact_Goku,     {0, 0, 0},   1},
    {VFX_Joker,         {1.5f, 1, 0},            {0, 0, -90},   Impact_Joker,    {0, 0, 0},   1},
    {VFX_Superman,      {0.5f, 1.133f, -1.831f}, {0, -90, -60}, Impact_Superman, {0, -90, 0}, 1},
};
// clang-format on

// Null for a hero who has none.
const Ultimate* HerosUltimate() {
  // The cast turns a negative index into a huge one, so a single comparison rejects both ends: -1
  // and 4 each give null.
  const auto index = static_cast<std::size_t>(WVKCharacterHero::heroData()->UtilIndex);
  return index < std::size(kUltimates) ? &kUltimates[index] : nullptr;
}

}  // namespace

void WVKCharacterHero::InitUtilEff() {
  if (const Ultimate* ultimate = HerosUltimate()) {
    ShowBattleEffect(ultimate->charge, object(), ultimate->charge_position,
                     ultimate->charge_rotation);
  }
}

// The clip calls this for a hit of the ultimate. A hit with `final` at 1 goes on to deal damage;
// another one just makes the enemy flinch, with time left at half speed.
void WVKCharacterHero::MakeHitUil(int final) {
  const auto enemy = enemyToHit();
  if (!enemy) return;

  Time::SetScale(0.5f);
  int hitValue = -1;
  if (const Ultimate* ultimate = HerosUltimate()) {
    hitValue = ultimate->hit_value;
    ShowBattleEffect(ultimate->impact, enemy->object(), WVKCharacterBase::hitPos.at(hitValue),
                     ultimate->impact_rotation);
  }
  if (final == 1) {
    // Row 0 sends "Util_2", which ProcessAnimationEnded takes as an ultimate's blow with a hit
    // value of 2.
    char_base->onClipEnded(fmt::format("Util_{}", hitValue));
  } else {
    enemy->PlayAnimation("Hit", hitValue);
  }
  SoundManager::PlaySound(SoundName::BoneCrackHigh);
  SoundManager::PlaySound(SoundName::BreakableBreak);
}

void WVKCharacterHero::InitFatalityEff() {
  Object* power = object().Find("Power");
  ShowBattleEffect(VFX_Fatality, power ? *power : object());
}

// The second wait starts inside the first, so the slow stretch begins after the first half second.
// It leaves time at 1.2, not at 1.
void WVKCharacterHero::MakeSlowMotion() {
  After(*this, 0.5f, [this] {
    Time::SetScale(0.5f);
    After(*this, 0.5f, [] { Time::SetScale(1.2f); });
  });
}

void WVKCharacterHero::MakeHitFatalityEff() {
  ShowBattleEffect(Impact_Fatality, object(), {-0.5f, 1, 1.5f}, {-90, 0, 0}, 0.5f);
  // The handle is copied now, so a change of enemyToHit during the wait does not send the death to
  // another enemy.
  After(*this, 0.75f, [enemy = enemyToHit()] {
    enemy->object().Find("UI_Skeleton")->Get<ChangeSkeletonSprite>()->ShowSkeleton([enemy] {
      // Called once the skeleton has been shown, this is the kill that HidePanel(false) left out.
      enemy->onNewKilled(true);
    });
  });
}

}  // namespace lantern
