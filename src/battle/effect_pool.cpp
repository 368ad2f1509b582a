/*
 * Keeps idle effects in one queue per kind and makes a new one only when the queue is empty.
 * Activating an effect starts its countdown, and when that ends the effect puts itself back in its
 * queue.
 */
#include "battle/effect_pool.h"

#include "engine/tween.h"

namespace lantern {

Object& BattleEffectPool::GetEffByType(BattleEffType type) {
  auto& idle = poolEff[type];
  if (idle.empty()) return templates.at(static_cast<int>(type)).Instantiate(&object());

  Object& effect = *idle.front();
  idle.pop_front();
  effect.SetActive(true);
  return effect;
}

void BattleEffectPool::ReturnToPool(BattleEffType type, Object& obj) {
  // Taken off its host first, so that it no longer depends on the host's life while it is idle.
  obj.SetParent(&object(), Keep::kLocalPlace);
  poolEff[type].push_back(obj);
  obj.SetActive(false);
}

// Kinds without a case of their own, such as VFX_Coin, go back after one second.
float ReturnToEffectPool::timeToReturnEff(BattleEffType type) {
  using enum BattleEffType;
  switch (type) {
    case Projectile_Batman:
      return 0.5f;
    case Impact_Goku:
    case VFX_Goku:
    case Impact_Superman:
    case VFX_Superman:
      return 0.75f;
    case VFX_Fatality:
      return 1.5f;
    case ImpactNormal:
    case ImpactCombo:
      return 2;
    case Impact_Joker:
    case VFX_Joker:
      return 4;
    case Impact_Fatality:
      return 10;
    default:
      return 1;
  }
}

void ReturnToEffectPool::OnEnable() {
  // An effect whose host was hidden and shown again must still go back only once.
  going_back_.Kill();
  going_back_ = After(*this, timeToReturnEff(effType),
                      [this] { BattleEffectPool::Instance()->ReturnToPool(effType, object()); });
}

Object& ShowBattleEffect(BattleEffType type, Object& host, Vec3 position, Vec3 rotation,
                         float scale) {
  // A reused effect still has the place, turn and scale of its last use, so all three are set
  // again, and only after the new parent, since they are local to it.
  Object& effect = BattleEffectPool::Instance()->GetEffByType(type);
  effect.SetParent(&host, Keep::kLocalPlace);
  effect.SetLocalPosition(position);
  effect.rotation = rotation;
  effect.scale = Vec3(scale);
  return effect;
}

}  // namespace lantern
