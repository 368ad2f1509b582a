/*
 * Glides an object to its place and its final scale, then fires the arrival callbacks and swaps in
 * the hit animation.
 */
#include "frontend/rise_to_target.h"

#include <utility>

#include "engine/image.h"
#include "engine/time.h"

namespace lantern {
namespace {

constexpr float kMaxSpeed = 20000;
constexpr float kArrivalDistance = 3;

void CallOnce(Callback& call) {
  // The field is emptied before the call runs, so the callback cannot be run a second time from
  // here.
  if (call) std::exchange(call, nullptr)();
}

}  // namespace

void RiseToTarget::Start() {
  if (!recttransform) recttransform = object();
  currentPos = Vec2(0);
  recttransform->scale = {starting_scale, starting_scale, 1};
}

void RiseToTarget::Update() {
  Object& moved = *recttransform;
  // Doubled frame time halves the glide: a time_to_target of 1 acts like 0.5 for the position and
  // 0.75 for the scale.
  moved.anchored_position = SmoothDamp(moved.anchored_position, target_pos, currentPos,
                                       time_to_target, kMaxSpeed, 2 * Time::Delta());
  moved.scale = SmoothDamp(moved.scale, Vec3(final_scale, final_scale, 1), currentScale,
                           time_to_target * 0.75f, kUnlimitedSpeed, Time::Delta());
  if (glm::distance(moved.anchored_position, target_pos) > kArrivalDistance) return;

  if (!std::exchange(target_reached, true)) {
    CallOnce(finishToTarget);
    if (index == 0) CallOnce(initWaveShock);
  }
  // Update goes on after arrival; an active hit_anim means the swap is done.
  if (hit_anim && !hit_anim->active_self()) {
    hit_anim->SetActive(true);
    if (Image* image = object().Get<Image>()) image->SetEnabled(false);
  }
}

}  // namespace lantern
