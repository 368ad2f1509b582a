// Small components that the templates of tiles and their effects carry.
#pragma once

#include "engine/audio.h"
#include "engine/math.h"

namespace lantern {

class Image;
struct Sprite;

// Hands a highlight to another parent once its own object has swollen far enough to cover the
// change.
class WVKTileWhiteTileDispute final : public Component {
 public:
  void OnMessage(const Message& message) override;
  void OnTileScaled() { StartRoutine(WaitItOut()); }
  Routine WaitItOut();

  Handle<Object> highlight;
  Handle<Object> target_parent;
};

// A bit of debris that jumps, tumbles, bounces and comes to rest. Its speeds are units a frame.
class WVKChunkData final : public Component {
 public:
  void Setup(const Sprite* sprite);
  Vec3 position() const;
  void SetPosition(Vec3 position);

  Handle<Image> texture;
  float xVel = 0;
  float yVel = 0;
  float groundLevel = 20;
  // The upward speed of the next bounce.
  int bounceHeight = 0;
  bool landed = false;

 private:
  void Update() override;
};

// Sounds a clip when its effect appears.
class TileEffectSound final : public Component {
 public:
  explicit TileEffectSound(AudioClip clip) : clip_(std::move(clip)) {}
  void OnEnable() override;

 private:
  AudioClip clip_;
};

}  // namespace lantern
