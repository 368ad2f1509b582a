/*
 * Moves the camera along x according to a state: it sticks to the hero while following, and glides
 * to the wave's anchor in battle. setCamera picks the state and the anchor, and Update acts on
 * them until the anchor is reached, when it falls back to NONE and leaves the camera alone. The
 * shakes are tweens that run beside Update.
 */
#include "battle/camera_controller.h"

#include <cmath>

#include "engine/canvas.h"
#include "engine/time.h"
#include "engine/tween.h"

namespace lantern {
namespace {

constexpr float kAnchorReach = 0.1f;

}  // namespace

void CameraController::setCamera(CAM_STATE state, int cameraIndex) {
  currentState = state;
  if (state == CAM_STATE::NONE) indexCamBattle = -1;
  // Only BATTLE reads cameraIndex; following the hero keeps the old anchor index.
  if (state == CAM_STATE::BATTLE) indexCamBattle = cameraIndex;
  if (state == CAM_STATE::FOLLOW_MC && mcTranform) {
    // A shake that is still running would drag the camera back to the last wave.
    CancelTweens(object());
    SetX(mcTranform->Position().x);
  }
}

void CameraController::Update() {
  if (!mcTranform) return;
  if (currentState == CAM_STATE::FOLLOW_MC) SetX(mcTranform->Position().x);
  if (currentState != CAM_STATE::BATTLE || indexCamBattle == -1) return;

  const float x = object().Position().x;
  const float anchor = Cam3DPosition.at(indexCamBattle)->Position().x;
  if (std::abs(x - anchor) > kAnchorReach) {
    // At 2.5 units a second, a frame of 0.02 seconds moves the camera by 0.05.
    SetX(MoveTowards(x, anchor, Time::Delta() * speedCameraMove));
  } else {
    setCamera(CAM_STATE::NONE, -1);
  }
}

void CameraController::SetX(float x) {
  const Vec3 position = object().Position();
  object().SetPosition({x, position.y, position.z});
}

void CameraController::Shake(int dir, float duration, float amount) {
  const float home = object().Position().x;
  // A positive dir pushes towards lower x: from x = 5, dir 1 and amount 0.3 lead to 4.7, and then
  // back to 5 in half the time.
  TweenMoveX(object(), home - static_cast<float>(dir) * amount, duration).OnComplete([=, this] {
    TweenMoveX(object(), home, duration / 2);
  });
}

void CameraController::ShakeStrong(float duration, float amount) {
  SwingOutAndBack(object().rotation.y, amount, duration, 0, duration / 2);
}

void CameraController::ShakeUlti(float duration, float amoutAngle, float fov, float distance) {
  // The turn and the zoom keep fixed times, 0.2 out, 1 held and 0.2 back; duration applies to the
  // push alone.
  if (amoutAngle != 0) SwingOutAndBack(object().rotation.y, amoutAngle, 0.2f, 1, 0.2f);
  if (fov != 0) SwingOutAndBack(object().Get<Camera>()->field_of_view, fov, 0.2f, 1, 0.2f);
  if (distance != 0) Shake(1, duration, distance);
}

// `value` belongs to this object, and so outlasts the sequence.
void CameraController::SwingOutAndBack(float& value, float by, float out, float hold, float back) {
  const auto apply = [&value](float now) { value = now; };
  Sequence(*this)
      .Append(TweenValue(*this, value, value + by, out, apply))
      .AppendInterval(hold)
      .Append(TweenValue(*this, value + by, value, back, apply));
}

}  // namespace lantern
