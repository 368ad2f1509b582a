/*
 * Shows a flame over its parent tile and follows that tile every frame. SetFlameLevel drives it:
 * levels 3, 2 and 1 choose the animation, while 0 stops the following, hides the flames and starts
 * the explosion. The hero is hurt by the explosion routine, not by the flame itself.
 */
#include "board/fire_tile.h"

#include "battle/hero.h"
#include "board/tile.h"
#include "core/extension_functions.h"
#include "engine/animator.h"
#include "level/level.h"

namespace lantern {
namespace {

constexpr int kExplosionDamage = 15;

}  // namespace

void UIFireTile::Start() {
  WVKExtensionFunctions::SetSortingLayer(object(), "Interface");
  // Without such a layer in the scene the flame keeps its present parent.
  if (Object* layer = FindObject("FireTiles")) object().SetParent(layer);
}

void UIFireTile::Update() {
  if (update && parent_tile) object().SetPosition(parent_tile->object().Position());
}

void UIFireTile::SetFlameLevel(int level) {
  last_updated = WVKLevel::RemainingMoves();
  if (level == 0) {
    update = false;
    ActivateTile(false);
    ExplodeTile();
  } else if (level == 1) {
    flames->Play("FireLarge");
    flames->object().scale *= 0.75f;
    flames->object().SetLocalPosition(Vec3(0));
  } else if (level == 2) {
    flames->Play("FireMedium");
  } else if (level == 3) {
    flames->Play("FireSmall");
  }
  burst->Play("Burst");
}

void UIFireTile::ActivateTile(bool shown) {
  burst->object().SetActive(shown);
  flames->object().SetActive(shown);
}

void UIFireTile::ExplodeTile() {
  StartRoutine(Explode());
  // Counted from the same moment as Explode. With the default of one second, the damage at 0.1
  // seconds comes well before the removal.
  object().DestroyAfter(time_to_live);
}

void UIFireTile::DestroyTile() { object().Destroy(); }

void UIFireTile::DealFireTileDamage() {
  if (const auto hero = WVKCharacterHero::Instance()) {
    hero->OnHeroTakeDamage(kExplosionDamage, 1, false);
  }
}

Routine UIFireTile::Explode() {
  explosion->SetActive(true);
  co_await Seconds(0.1f);
  DealFireTileDamage();
  explosionSecondBurst->SetActive(true);
}

}  // namespace lantern
