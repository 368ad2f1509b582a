/*
 * Supplies the templates for what happens on and around a tile: bursts, the flying snack, boost
 * overlays and fire. BindTileEffects writes the one-shot effects into a tile's fields, FlyingItem
 * hands out a template, and BuildOverlayPool makes its objects at once. The fire tile is
 * registered under a name instead. One-shot effects destroy their own object, while parts made by
 * HiddenParticles stay inactive until their owner switches them on.
 */
#include "scenes/board/tile_effects.h"

#include "board/fire_tile.h"
#include "board/tile.h"
#include "board/tile_decorations.h"
#include "board/tile_overlays.h"
#include "engine/animator.h"
#include "engine/particles.h"
#include "frontend/rise_to_target.h"
#include "scenes/kit/widgets.h"

namespace lantern {
namespace {

constexpr int kOverlayCount = 24;
// The middle of a tile, from its top left corner.
constexpr Vec2 kTileCentre{80, -80};

// `particles` names both the template and its particle system. Everything is captured by value, as
// the builder can run long after this call. An empty `sound` adds no sound component.
Template Effect(const std::string& particles, const std::string& sound = "", Color tint = kWhite) {
  return Template(particles, [=](Object& root) {
    auto& system = root.Add<ParticleSystem>(particles);
    system.color = tint;
    system.destroy_object_when_done = true;
    if (!sound.empty()) root.Add<TileEffectSound>(AudioClip::Load("Audio/Scene/" + sound));
  });
}

// The tile gives the crumbs its own colour.
void BuildExplosion(Object& root) {
  // Only the crumbs end the object, so the flash beneath it has to be over by then.
  root.Add<ParticleSystem>("tile_crumbs").destroy_object_when_done = true;
  root.AddChild("Flash").Add<ParticleSystem>("tile_flash");
}

// Does not ask for removal when done, because the owner keeps a reference to the holder.
Object& HiddenParticles(Object& parent, std::string name, std::string_view particles) {
  Object& holder = parent.AddChild(std::move(name));
  holder.Add<ParticleSystem>(particles);
  holder.SetActive(false);
  return holder;
}

void BuildFlyingItem(Object& root) {
  root.size = Vec2(60);
  root.Add<Image>();
  auto& mover = root.Add<RiseToTarget>();
  // The flight takes 0.2 of the object's 1.2 seconds, which leaves about one second for the bite
  // to play out.
  mover.time_to_target = 0.2f;
  mover.hit_anim = HiddenParticles(root, "Bite", "tile_bite");
  root.DestroyAfter(1.2f);
}

// The parts are placed from the cell's top left corner. A centre at 80 means a cell of 160, so the
// aura of 170 stands out by 5 on each side, and the badge covers 98 to 158 in the lower right
// corner.
void BuildOverlay(Object& root) {
  Object& aura =
      Picture(root, "board/ring", Centre(kTileCentre.x, kTileCentre.y), Palette::kLantern).object();
  aura.name = "Aura";
  aura.size = Vec2(170);
  Picture(root, "powerups/fire", Centre(128, -128).Sized(60, 60)).object().name = "Badge";
  root.Add<UITileSpecialEffect>().animator = root.Add<Animator>("tile_overlay");
}

// Flames and burst have an animator each, so that they can play independently. The burst starts
// with an alpha of 0 and cannot be seen until that is raised.
void BuildFireTile(Object& root) {
  auto& fire = root.Add<UIFireTile>();
  Object& middle = Box(root, "Middle", Centre(kTileCentre.x, kTileCentre.y));

  Object& flames = middle.AddChild("Flames");
  Picture(flames, "board/flame", Centre(0, -64));
  fire.flames = flames.Add<Animator>("tile_flames");
  Image& burst = Picture(middle, "board/burst", Centre(), Palette::kLantern.WithAlpha(0));
  fire.burst = burst.object().Add<Animator>("tile_burst");
  fire.explosion = HiddenParticles(middle, "Explosion", "tile_flash");
  fire.explosionSecondBurst = HiddenParticles(middle, "SecondBurst", "bomb_blast");
}

const TemplateEntry kFireTile("Prefabs/FireTile", BuildFireTile);

}  // namespace

void BindTileEffects(WVKTile& tile) {
  tile.explosion_prefab = Template("tile_explosion", BuildExplosion);
  tile.cracked_prefab = Effect("rock_crack", "rock_crack");
  tile.broken_prefab = Effect("rock_break", "rock_break");
  tile.bombPrefab = Effect("bomb_blast", "bomb_explode");
  tile.makeBombEff = Effect("bomb_made");
  tile.fuse_tick_prefab = Effect("bomb_tick", "bomb_tick");
  tile.dust_animation_prefab = Effect("tile_dust");
  // The three medals use the same particles and differ only in tint, so their order in the list
  // tells them apart.
  tile.bonusEff = {Effect("medal_made", "", Color::Hex(0xffb070)),
                   Effect("medal_made", "", Color::Hex(0xa8dcff)),
                   Effect("medal_made", "", Palette::kLantern)};
  tile.dropped_down = AudioClip::Load("Audio/Scene/tile_land");
}

Template FlyingItem() { return Template("FlyingItem", BuildFlyingItem); }

void BuildOverlayPool(Object& parent) {
  Object& pool = parent.AddChild("TileOverlays");
  pool.Add<UITileSpecialEffectManager>();
  // The pool is filled in advance with a fixed 24 overlays; this function leaves no template for
  // making more.
  for (int i = 0; i < kOverlayCount; ++i) BuildOverlay(pool.AddChild("Overlay"));
}

}  // namespace lantern
