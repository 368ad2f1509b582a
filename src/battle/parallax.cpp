/*
 * Scrolls the background layers while the hero runs to a wave, by shifting their texture
 * coordinates. Events switch `playing`, and Update eases a common speed factor up or down and
 * multiplies it by the layer's own speed. The ground's step is also published through
 * amount_moved.
 */
#include "battle/parallax.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/events.h"
#include "core/utils.h"
#include "engine/image.h"
#include "engine/run_state.h"
#include "engine/time.h"

namespace lantern {
namespace {

struct Ground {
  float amount_moved = 0;
};

}  // namespace

float& WVKParalaxController::amount_moved() { return RunState<Ground>().amount_moved; }

const Texture* WVKParalaxController::LoadPNG(std::string_view texture_path) {
  const Texture* texture = Texture::Find(fmt::format("GafTextures/{}", texture_path));
  if (!texture) {
    Utils::LogError(fmt::format("Unable to load {} . Check texture name spelling", texture_path));
  }
  return texture;
}

void WVKParalaxController::Awake() {
  if (const auto events = WVKEvents::Instance()) {
    events->onRunToWaveCommense.Add(this, &WVKParalaxController::StartWalking);
    events->onRunToWaveComplete.Add(this, &WVKParalaxController::StopWalking);
    events->onStopMoving.Add(this, &WVKParalaxController::StopWalking);
  }
  for (const ParalaxLayer& layer : layers) layer.img->texture = LoadPNG(layer.bytes);
}

void WVKParalaxController::Start() {
  // The last layer is taken as the ground, so the order of the layers matters and there must be at
  // least one.
  ParalaxLayer& ground = layers.back();
  if (Object* floor = FindObject("GAFFloor")) ground.img->object().SetParent(floor);
  IphoneXMode = UIUtilities::CheckIphoneX();
  if (IphoneXMode) ground.speed *= 0.85f;
}

void WVKParalaxController::StartWalking() {
  _speed = 0;
  playing = true;
}

void WVKParalaxController::Update() {
  const float dt = Time::Delta();
  if (!playing) {
    _speed = std::max(_speed - dt * m_acceleration, 0.f);
  } else if (_speed < 1) {
    _speed += dt * m_acceleration;
  }

  for (const ParalaxLayer& layer : layers) layer.img->uv.x += dt * layer.speed * _speed;
  // Holds this frame's step, not a running total. A ground shift of 0.01 gives 3.84, or 5.52 in
  // IphoneXMode.
  amount_moved() = dt * layers.back().speed * _speed * (IphoneXMode ? 1380.f : 960.f) / 2.5f;
}

}  // namespace lantern
