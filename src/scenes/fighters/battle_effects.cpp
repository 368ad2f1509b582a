/*
 * Builds the look of a battle effect from a table that pairs its name with a particle file. Each
 * effect gets a flat child that faces the camera and, under it, the particles. While it is shown,
 * the flat child is moved every frame to the plane of the fighter it belongs to, and the particles
 * are mirrored and scaled to match.
 */
#include "scenes/fighters/battle_effects.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/image.h"
#include "engine/log.h"
#include "engine/particles.h"
#include "scenes/fighters/puppet.h"
#include "scenes/fighters/rig.h"

namespace lantern {
namespace {

struct EffectLook {
  std::string_view name;
  // Under assets/Effects, drawn for a fighter who faces right.
  std::string_view particles;
};

// BattleEffectNames hands out the names in this order, so a row put in the wrong place shifts
// every name after it against BattleEffType.
constexpr EffectLook kEffects[] = {
    {"ImpactNormal", "impact"},
    {"ImpactCombo", "impact_heavy"},
    {"Impact_Batman", "moth_impact"},
    {"Projectile_Batman", "moth_swarm"},
    {"Impact_Goku", "wind_impact"},
    {"VFX_Goku", "wind_charge"},
    {"Impact_Joker", "card_impact"},
    {"VFX_Joker", "card_volley"},
    {"Impact_Superman", "sun_impact"},
    {"VFX_Superman", "sun_charge"},
    {"VFX_ShockWave", "shock_wave"},
    {"VFX_Coin", "coin_burst"},
    {"VFX_CharGlow", "glow"},
    {"VFX_CharGlow_HP", "glow_health"},
    {"VFX_CharGlow_Att", "glow_attack"},
    {"VFX_CharGlow_Coin", "glow_coin"},
    {"VFX_Fatality", "finisher_charge"},
    {"Impact_Fatality", "finisher_impact"},
    {"VFX_Healing", "healing"},
};

// The battle places an effect by the fighter's root and in depth. This keeps the picture with the
// flat body, which stands further back, and turns it the same way.
class FollowBody final : public Component {
 public:
  explicit FollowBody(Object& picture) : picture_(picture) {}

 private:
  void Animate() override {
    // This component sits on the flat child, so the parent is the root that the battle places.
    const Object& effect = *object().parent();
    Vec3 place = effect.Position();
    bool faces_right = true;
    if (const Puppet* puppet = effect.GetInParents<Puppet>()) {
      const Object& fighter = puppet->object();
      // Steps back as far as the fighter's body does, then drops the effect's own depth in favour
      // of the fighter's. Without a Puppet above it, the effect stays where it was put and faces
      // right.
      place -= fighter.Forward() * puppet->setback();
      place.z = fighter.Position().z;
      faces_right = fighter.Forward().x < 0;
    }
    object().SetPosition(place);
    // Cancels the scale that the root has in the world: a root scaled by 2 gets half the unit, so
    // the particles keep their size. The absolute value keeps a flipped root from turning them
    // upside down.
    const float unit = 1 / (SpriteRenderer::kStageUnit * std::abs(effect.WorldScale().y));
    picture_->scale = {faces_right ? unit : -unit, unit, unit};
  }

  Handle<Object> picture_;
};

}  // namespace

std::span<const std::string_view> BattleEffectNames() {
  // Static, so the returned span stays valid for the whole run.
  static constexpr auto kNames = [] {
    std::array<std::string_view, std::size(kEffects)> names;
    std::ranges::transform(kEffects, names.begin(), &EffectLook::name);
    return names;
  }();
  return kNames;
}

void BuildBattleEffect(Object& root, std::string_view name) {
  const auto* look = std::ranges::find(kEffects, name, &EffectLook::name);
  if (look == std::end(kEffects)) {
    throw FatalError(fmt::format("There is no battle effect called \"{}\"", name));
  }
  Object& flat = root.AddChild("Flat");
  Object& picture = flat.AddChild("Particles");
  // Holds until FollowBody first sets the scale.
  picture.scale = Vec3(1 / SpriteRenderer::kStageUnit);
  flat.Add<Billboard>();
  flat.Add<FollowBody>(picture);
  picture.Add<ParticleSystem>(look->particles).order = kBattleEffectOrder;
}

}  // namespace lantern
