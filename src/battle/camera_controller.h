// Frames the fight: follows the hero while he runs, glides to the wave's anchor when he stops, and
// shakes with the blows.
#pragma once

#include <vector>

#include "engine/object.h"

namespace lantern {

enum class CAM_STATE { NONE, FOLLOW_MC, BATTLE, ULTIMATE_MC };

class CameraController final : public Component {
 public:
  void setCamera(CAM_STATE state, int cameraIndex);
  void setMCTranform(Object& hero) { mcTranform = hero; }

  // Each comes back to where the camera was when it began.
  void Shake(int dir, float duration, float amount);
  void ShakeStrong(float duration, float amount);
  // Turns, widens the view and pushes, leaving out whichever is 0.
  void ShakeUlti(float duration, float amoutAngle, float fov, float distance);

  float speedCameraMove = 2.5f;
  Handle<Object> mcTranform;
  CAM_STATE currentState = CAM_STATE::NONE;
  // One for each wave.
  std::vector<Handle<Object>> Cam3DPosition;
  int indexCamBattle = -1;

 private:
  void Update() override;
  void SetX(float x);
  void SwingOutAndBack(float& value, float by, float out, float hold, float back);
};

}  // namespace lantern
