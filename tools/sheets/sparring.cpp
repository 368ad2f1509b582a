/*
 * Stages a bout between two fighters before a camera, all under one stage object. A Partner on
 * each fighter listens for the messages that reach it and answers with effects and with the
 * opponent's reactions. The bout's `ultimate` chooses which charge and impact are shown. Effects
 * are built as children of a fighter, so they go when the destructor takes the stage down.
 */
#include "sparring.h"

#include <map>

#include "engine/animator.h"
#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/scene.h"
#include "scenes/fighters/battle_effects.h"
#include "scenes/fighters/puppet.h"

namespace lantern {
namespace {

constexpr auto kHero = FighterSide::kHero;
constexpr auto kEnemy = FighterSide::kEnemy;

// Indexed by the hit value, 0 to 2.
constexpr Vec3 kHitPlaces[] = {
    {1.1f, 0.335f, 0.28f}, {1.1f, 0.944f, 0.196f}, {1.1f, 1.268f, 0.196f}};
// Keeps the same order as kImpacts, because `ultimate` indexes both; it must stay within 0 to 3.
constexpr std::string_view kCharges[] = {"Projectile_Batman", "VFX_Goku", "VFX_Joker",
                                         "VFX_Superman"};
constexpr std::string_view kImpacts[] = {"Impact_Batman", "Impact_Goku", "Impact_Joker",
                                         "Impact_Superman"};

// The table goes first, so Impact_Fatality has its fixed place despite its prefix. Other impacts
// are placed by the hit value, and the rest at the parent's origin.
Vec3 PlaceOf(std::string_view effect, int hit_value) {
  static const std::map<std::string_view, Vec3> kPlaces{
      {"Projectile_Batman", {1, 1.8f, 0}},   {"VFX_Goku", {1.5f, 1.522f, -0.58f}},
      {"VFX_Joker", {1.5f, 1, 0}},           {"VFX_Superman", {0.5f, 1.133f, -1.831f}},
      {"VFX_ShockWave", {0.5f, 0.3f, 0.3f}}, {"VFX_CharGlow", {0, 0.3f, 0}},
      {"Impact_Fatality", {-0.5f, 1, 1.5f}},
  };
  if (const auto found = kPlaces.find(effect); found != kPlaces.end()) return found->second;
  return effect.starts_with("Impact") ? kHitPlaces[hit_value] : Vec3(0);
}

}  // namespace

class Sparring::Partner final : public Component {
 public:
  Partner(Sparring& bout, FighterSide opponent) : bout_(bout), opponent_(opponent) {}

  void OnMessage(const Message& message) override {
    if (message.name == "MakeHit") {
      const auto blow = message.As<std::string>();
      // The last character is the hit's digit: "Combo2" plays ImpactCombo and Hit_2. It must be 0
      // to 2, since it also picks from kHitPlaces.
      Strike(blow.starts_with("Combo") ? "ImpactCombo" : "ImpactNormal", blow.back() - '0');
    }
    if (message.name == "InitUtilEff") bout_.PlayEffect(kCharges[bout_.ultimate], kHero);
    if (message.name == "MakeHitUil") Strike(kImpacts[bout_.ultimate], bout_.ultimate == 0 ? 2 : 1);
    if (message.name == "InitFatalityEff") bout_.PlayEffect("VFX_Fatality", kHero);
    if (message.name == "MakeHitFatalityEff") StartRoutine(Finish());
  }

 private:
  Animator& Opponent() const { return *bout_.fighter(opponent_).Get<Animator>(); }

  void Strike(std::string_view effect, int hit_value) {
    Opponent().Play("Hit_" + std::to_string(hit_value));
    bout_.PlayEffect(effect, opponent_, hit_value);
  }

  // Runs over several frames: the skeleton replaces the body after 0.75 s, turns white at 0.95 s,
  // and gives way at 1.15 s to the body, now sooty, which then falls. The reference to enemy_
  // stays good across the waits as long as the bout lives.
  Routine Finish() {
    const FighterParts& enemy = bout_.enemy_;
    bout_.PlayEffect("Impact_Fatality", kHero);
    co_await Seconds(0.75f);
    enemy.body->SetActive(false);
    enemy.skeleton_renderer->SetEnabled(true);
    co_await Seconds(0.2f);
    enemy.skeleton_renderer->sprite = enemy.white_skeleton;
    co_await Seconds(0.2f);
    enemy.skeleton_renderer->SetEnabled(false);
    enemy.body->SetActive(true);
    for (SpriteRenderer* renderer : enemy.renderers) renderer->color = kSoot;
    Opponent().SetTrigger("DeathByFatality");
  }

  Sparring& bout_;
  FighterSide opponent_;
};

Sparring::Sparring(const FighterLook& hero_look, const FighterLook& enemy_look)
    : stage_(Object::Create("Stage")) {
  Object& eye = stage_.AddChild("Camera");
  eye.SetPosition({0, 1.4f, 12});
  // Turned round, so that from z = 12 it looks back at the fighters at z = 0.
  eye.rotation.y = 180;
  auto& camera = eye.Add<Camera>();
  camera.field_of_view = 16.5f;
  camera.frame_aspect = 1.3f;

  Object& hero = stage_.AddChild("Hero");
  hero.SetPosition({0.45f, 0, 0});
  BuildFighter(hero, hero_look);
  // BuildFighter must have run, as it is what gives the hero the Puppet fetched here.
  hero.Get<Puppet>()->MakeRoom();
  hero.Add<Partner>(*this, kEnemy);

  Object& enemy = stage_.AddChild("Enemy");
  enemy.SetPosition({-0.45f, 0, 0});
  // Only the enemy's parts are kept, for Finish to switch between body and skeleton.
  enemy_ = BuildFighter(enemy, enemy_look);
  enemy.Add<Partner>(*this, kHero);
}

Sparring::~Sparring() {
  // The Partners on the stage hold a reference to this bout, so the stage must not outlast it.
  stage_.SetActive(false);
  stage_.Destroy();
}

Object& Sparring::fighter(FighterSide side) const {
  // Finds the fighters by the names that the constructor gave them, so the two must be changed
  // together.
  return *stage_.Find(side == kHero ? "Hero" : "Enemy");
}

void Sparring::PlayEffect(std::string_view name, FighterSide on, int hit_value) const {
  Object* parent = &fighter(on);
  // This effect hangs from the fighter's "Power" child instead, and sits at its origin, having no
  // place in the table.
  if (name == "VFX_Fatality") parent = parent->Find("Power");
  Object& effect = parent->AddChild(std::string(name));
  effect.SetLocalPosition(PlaceOf(name, hit_value));
  BuildBattleEffect(effect, name);
}

}  // namespace lantern
