// The things that can fall into a fight: nukes, projectiles and collectibles, and a powerup's icon.
#include "battle/collectible.h"
#include "battle/enemy_projectile.h"
#include "battle/nuke.h"
#include "battle/powerup_view.h"
#include "battle/special_effects.h"
#include "engine/animator.h"
#include "engine/scene.h"
#include "frontend/screen_fader.h"
#include "scenes/fighters/battle_effects.h"
#include "scenes/fighters/rig.h"
#include "scenes/kit/widgets.h"

namespace lantern {
namespace {

// The bomb lands after 1.3 s and the flash takes 0.62, so that the nuke reports back just before
// the battle's own three seconds are up, and the two lead on together.
void BuildNuke(Object& root) {
  auto& nuke = root.Add<GAME::NukeBehavior>();
  nuke.nuke_falling = AudioClip::Load("Audio/Scene/nuke_falling");
  nuke.nuke_exploding = AudioClip::Load("Audio/Scene/nuke_exploding");
  nuke.nuke_image = root.AddChild("Drop");
  nuke.ground_zero = nuke.nuke_image->AddChild("Target");
  Picture(*nuke.ground_zero, "props/nuke", Centre(0, 700).Sized(110, 170));
  Picture(*nuke.ground_zero, "board/explosion").object().SetActive(false);

  nuke.nuke_screen_fader = root.Add<qztScreenFader>();
  nuke.nuke_screen_fader->fade_color = kWhite;
  nuke.nuke_screen_fader->fadeSpeed = 1.6f;
  nuke.nuke_screen_fader->start_faded_in = true;
  root.Add<Animator>("nuke");
}

void BuildNukeEffect(Object& root) {
  root.Add<WVKSpecialEffects>().active_for = 1;
  BuildBattleEffect(root, "VFX_ShockWave");
  root.DestroyAfter(2);
}

void BuildProjectile(Object& root) {
  // At the enemy's hand, on the overlay canvas.
  root.anchored_position = {90, 310};
  Object& graphic = Box(root, "Graphic", Centre(), {70, 110});
  // The flight turns the graphic so that its foot leads; the picture is drawn flying left.
  Picture(graphic, "props/projectile", Centre().Sized(115, 70)).object().rotation.z = 90;
  root.Add<WVKEnemyProjectile>().graphic = graphic;
}

void BuildCollectible(Object& root) {
  auto& collectible = root.Add<WVKCollectible>();
  collectible.collect_clip = AudioClip::Load("Audio/Scene/collect");
  // The stage is only a few units wide.
  collectible.max_distance = 0.3f;

  Object& flat = root.AddChild("Flat");
  flat.Add<Billboard>();
  flat.AddChild("Item").Add<SpriteRenderer>(Sprite::Load("props/collectible"), 5).order =
      kBattleEffectOrder;
  collectible.tile_animator = root.Add<Animator>("collectible");
}

void BuildPowerupIcon(Object& root) {
  auto& view = root.Add<WVKPowerupView>();
  for (const char* id : {"ICEDAMMULTIPLY", "BLIZZARD", "FREEZE", "POISONMULTIPLY", "ACIDRAIN",
                         "BERSERKER", "FIREDAMMULTIPLY", "FIREBALLSTORM", "HEALTHBOOST",
                         "LIGHTDAMMULTIPLY", "LIGHTSTORM", "LIGHTSHIELD"}) {
    view.sprites[id] = Sprite::Load(std::string("powerups/") + id);
  }
  view.icon = Picture(root, "icons/star", Centre(20, 0).Sized(64, 64));
  view.counter_text_alt = Label(root, "", 26, Centre(46, -24).Sized(44, 36));
  view.counter_text_alt->color = Palette::kOutline;
  view.counter_text = Label(root, "", 26, Centre(44, -22).Sized(44, 36));
}

void BuildActivePowerups(Object& root) {
  root.Add<WVKActivePowerups>().powerup_prefab = Template::Find("Prefabs/PowerupView");
}

const TemplateEntry kTemplates[] = {
    {"Prefabs/Nuke", BuildNuke},
    {"Effects/Effects", BuildNukeEffect},
    {"EnemyProjectile", BuildProjectile},
    {"Prefabs/CollectablePrefab", BuildCollectible},
    {"Prefabs/PowerupView", BuildPowerupIcon},
    {"Prefabs/ActivePowerups", BuildActivePowerups},
};

}  // namespace
}  // namespace lantern
