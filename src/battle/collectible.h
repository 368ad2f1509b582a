// An item that drops onto the stage, looking like a tile, and is picked up when the hero is near.
#pragma once

#include "engine/audio.h"

namespace lantern {

class Animator;
class WVKCharacterHero;
namespace DBTypes {
struct TILES;
}

class WVKCollectible final : public Component {
 public:
  void Start() override;
  void OnMessage(const Message& message) override;

  void SpecifyCollectible(const DBTypes::TILES& type);
  void OnFinishedDropping() { Collecible_dropped = true; }
  void OnCollected();

  const DBTypes::TILES* collectible = nullptr;
  float max_distance = 30;
  // Has a state for each tile id.
  Handle<Animator> tile_animator;
  AudioClip collect_clip;
  bool Collecible_dropped = false;

 private:
  void Update() override;

  Handle<WVKCharacterHero> hero;
};

}  // namespace lantern
