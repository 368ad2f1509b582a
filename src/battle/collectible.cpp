/*
 * Waits for the message that the drop has ended, then measures each frame how far away the hero is
 * and collects the item once it is in reach.
 */
#include "battle/collectible.h"

#include "audio/audio_manager.h"
#include "battle/battle.h"
#include "battle/hero.h"
#include "data/tiles.h"
#include "engine/animator.h"
#include "progress/inventory.h"

namespace lantern {

void WVKCollectible::Start() { hero = WVKCharacterHero::Instance(); }

void WVKCollectible::OnMessage(const Message& message) {
  if (message.name == "OnFinishedDropping") OnFinishedDropping();
}

void WVKCollectible::SpecifyCollectible(const DBTypes::TILES& type) {
  // Only the address is kept, so the row must outlive the item.
  collectible = &type;
  tile_animator->Play(type.ID);
}

void WVKCollectible::Update() {
  if (!Collecible_dropped || !hero) return;
  // Depth is left out, so only the distance on x and y counts.
  if (glm::distance(Vec2(object().Position()), Vec2(hero->object().Position())) < max_distance) {
    OnCollected();
  }
}

void WVKCollectible::OnCollected() {
  ++WVKLevel::State().collected_items;
  WVKAudioManager::PlayAudio(eWVKAudioChannels::Explosions, collect_clip, Inventory::SFXVolume(),
                             -1, true);
  // The item leaves the list before it is destroyed, so that no entry for a dead object stays
  // behind.
  std::erase(WVKGAMESTATE::Instance()->to_collect, this);
  SetEnabled(false);
  object().Destroy();
}

}  // namespace lantern
