/*
 * A highlight, a piece of debris and a sound, each working on its own. A message starts a routine
 * that waits frame by frame for its object to grow before the highlight moves. Setup throws the
 * debris, and Update then carries it one step a frame until it lands.
 */
#include "board/tile_decorations.h"

#include <cmath>

#include "audio/audio_manager.h"
#include "engine/image.h"
#include "engine/random.h"
#include "progress/inventory.h"

namespace lantern {

void WVKTileWhiteTileDispute::OnMessage(const Message& message) {
  if (message.name == "OnTileScaled") OnTileScaled();
}

Routine WVKTileWhiteTileDispute::WaitItOut() {
  while (object().scale.x < 1.125f) co_await NextFrame();
  highlight->SetParent(target_parent.get());
}

void WVKChunkData::Setup(const Sprite* sprite) {
  texture = object().Add<Image>();
  texture->sprite = sprite;
  object().size *= 0.4f;
  xVel = static_cast<float>(Random::Range(-5, 5));
  yVel = static_cast<float>(2 * Random::Range(4, 8));
  bounceHeight = 3 * Random::Range(0, 4);
  const int x = Random::Range(-8, 8);
  SetPosition(Vec3(x, Random::Range(0, 8), 0));
  if (Random::Range(0, 2) == 0) object().scale = -object().scale;
}

Vec3 WVKChunkData::position() const { return object().LocalPosition(); }

void WVKChunkData::SetPosition(Vec3 position) { object().SetLocalPosition(position); }

void WVKChunkData::Update() {
  // Setup has to run first, as nothing moves without the image. A landed piece stays put.
  if (!texture || landed) return;
  SetPosition(position() + Vec3(xVel, yVel, 0));
  xVel *= 0.99f;
  yVel -= 0.45f;
  // Far more than the angle of its flight, which is what makes it tumble.
  object().rotation.z = std::atan2(yVel, xVel) * 180;
  if (position().y >= groundLevel) return;

  // A bounceHeight of 9 gives upward speeds of 9, 6 and 3 on successive frames that end below
  // groundLevel, and the one after that brings the piece to rest.
  if (bounceHeight > 0) {
    yVel = static_cast<float>(bounceHeight);
    bounceHeight -= 3;
    xVel *= 0.4f;
  } else {
    xVel = yVel = 0;
    object().rotation.z = static_cast<float>(-Random::Range(0, 180));
    landed = true;
  }
}

void TileEffectSound::OnEnable() {
  WVKAudioManager::PlayAudio(eWVKAudioChannels::Explosions, clip_, Inventory::SFXVolume(), -1,
                             true);
}

}  // namespace lantern
