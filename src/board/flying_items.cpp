// What the board shows beyond its own cells: snacks flying to the hero, and the marks of the
// powerups that he carries.
#include <fmt/core.h>

#include <utility>

#include "audio/sound_manager.h"
#include "battle/character_effects.h"
#include "battle/effect_pool.h"
#include "battle/enemy.h"
#include "battle/hero.h"
#include "board/jewels_panel.h"
#include "board/tile.h"
#include "board/tile_overlays.h"
#include "core/events.h"
#include "data/db.h"
#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/random.h"
#include "engine/text.h"
#include "frontend/rise_to_target.h"

namespace lantern {
namespace {

using Element = DBTypes::POWERUPS::eElement;

void FeedHero() {
  const auto hero = WVKCharacterHero::Instance();
  if (!hero) return;
  Object& body = hero->object();
  hero->char_base->PlayAnimation("ShockWave");
  ShowBattleEffect(BattleEffType::VFX_CharGlow, body, {0, 0.3f, 0});
  CancelTweens(body);
  Sequence(body)
      .Append(TweenScale(body, hero->originScale * 1.2f, 0.1f))
      .Append(TweenScale(body, hero->originScale * 1.1f, 0.1f));
}

// Takes the class from BiteClass; anything but 1 or 2 plays the third sound. Without a hero there
// is neither a wave nor a sound.
void FirstBite(int biteID) {
  const auto hero = WVKCharacterHero::Instance();
  if (!hero) return;
  ShowBattleEffect(BattleEffType::VFX_ShockWave, hero->object(), {0.5f, 0.3f, 0.3f});
  SoundManager::PlaySound(biteID == 1   ? SoundName::Bite1
                          : biteID == 2 ? SoundName::Bite2
                                        : SoundName::Bite3);
}

// Pairs each damage powerup with the element it boosts and keeps those that the hero carries at
// this moment. Without a hero the result is empty.
std::vector<Element> BoostedElements() {
  auto& powerups = DB::POWERUPS();
  const std::pair<const DBTypes::POWERUPS&, Element> boosts[] = {
      {powerups.FIREDAMMULTIPLY(), Element::CANDY},
      {powerups.ICEDAMMULTIPLY(), Element::COCA},
      {powerups.LIGHTDAMMULTIPLY(), Element::POTATOFIRING},
      {powerups.POISONMULTIPLY(), Element::CHEESE},
  };
  std::vector<Element> boosted;
  const auto hero = WVKCharacterHero::Instance();
  for (const auto& [powerup, element] : boosts) {
    if (hero && WVKExtentionCharacters::IsInflictedWith(*hero->char_base, powerup))
      boosted.push_back(element);
  }
  return boosted;
}

}  // namespace

// Copies the tile's place and picture, so it has to run before the tile goes to the pool, as
// ClearChainTile does.
void WVKJewelsPanel::showFlyingItem(const WVKTile& currentTile, Vec2 destination, int index,
                                    int biteID) {
  Object& item = floating_item_prefab.Instantiate(flight_layer.get());
  item.SetPosition(currentTile.WorldCentre());
  item.Get<Image>()->sprite = currentTile.tile_icon->sprite;

  RiseToTarget& mover = *item.Get<RiseToTarget>();
  mover.starting_scale = 2.5f;
  mover.target_pos = destination;
  mover.index = index;
  mover.finishToTarget = FeedHero;
  // Captured by value, since the mover calls this after the function has returned.
  mover.initWaveShock = [biteID] { FirstBite(biteID); };
}

void WVKJewelsPanel::showDamageText(const WVKCharacterEnemy& enemy, int health_lost) {
  Object& label = floating_text_prefab.Instantiate(&object().GetInParents<Canvas>()->object());
  // On a screen 1000 units high the label starts between 390 and 430, then rises by 50 within a
  // second. The random part keeps successive labels from all starting at the same height.
  label.anchored_position = {0, Random::Range(-10.f, 30.f) + 0.4f * Screen::Size().y};
  label.Get<Text>()->text = fmt::format("{} - {}", enemy.object().name, health_lost);

  RiseToTarget& mover = *label.Get<RiseToTarget>();
  mover.target_pos = label.anchored_position + Vec2(0, 50);
  mover.time_to_target = 1;
}

// Refilled tiles pass through here as they are dealt, so they show the marks of boosts that began
// earlier.
void WVKJewelsPanel::OverlayPowerupDisplay(WVKTile* tile) {
  for (const Element element : BoostedElements()) {
    UITileSpecialEffectManager::OnMultiplyPowerupEnabledTest(tile, element);
  }
}

// Reports the boosts still active at the time of the call. A powerup that has already left the
// hero is not found here, and its marks are not announced as ended.
void WVKJewelsPanel::ScanForPowerupRemoval() {
  for (const Element element : BoostedElements()) WVKEvents::OnMultiplyPowerupDisabled(element);
}

}  // namespace lantern
