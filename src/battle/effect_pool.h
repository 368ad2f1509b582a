// The fight's short effects. A caller takes one and places it; it comes back by itself.
#pragma once

#include <array>
#include <deque>
#include <map>

#include "core/singleton.h"
#include "engine/tween.h"

namespace lantern {

enum class BattleEffType {
  ImpactNormal,
  ImpactCombo,
  Impact_Batman,
  Projectile_Batman,
  Impact_Goku,
  VFX_Goku,
  Impact_Joker,
  VFX_Joker,
  Impact_Superman,
  VFX_Superman,
  VFX_ShockWave,
  VFX_Coin,
  VFX_CharGlow,
  VFX_CharGlow_HP,
  VFX_CharGlow_Att,
  VFX_CharGlow_Coin,
  VFX_Fatality,
  Impact_Fatality,
  VFX_Healing,
};
inline constexpr int kBattleEffectCount = static_cast<int>(BattleEffType::VFX_Healing) + 1;

class BattleEffectPool final : public SingletonMono<BattleEffectPool> {
 public:
  Object& GetEffByType(BattleEffType type);
  void ReturnToPool(BattleEffType type, Object& obj);

  // By kind.
  std::array<Template, kBattleEffectCount> templates;

 private:
  std::map<BattleEffType, std::deque<Handle<Object>>> poolEff;
};

// Sits on every effect, and hands it back when its time is up.
class ReturnToEffectPool final : public Component {
 public:
  static float timeToReturnEff(BattleEffType type);

  explicit ReturnToEffectPool(BattleEffType type) : effType(type) {}
  void OnEnable() override;

  BattleEffType effType;

 private:
  Tween going_back_;
};

// Takes an effect from the scene's pool and puts it on `host`, in the host's own space.
Object& ShowBattleEffect(BattleEffType type, Object& host, Vec3 position = Vec3(0),
                         Vec3 rotation = Vec3(0), float scale = 1);

}  // namespace lantern
