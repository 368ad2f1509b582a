/*
 * Slides the handle after a click and commits the new state on arrival, frame by frame in Update.
 */
#include "frontend/toggle_controller.h"

#include "core/button_listeners.h"
#include "engine/controls.h"
#include "engine/image.h"
#include "engine/time.h"

namespace lantern {

void ToggleController::Start() {
  Show(is_on_, 1);
  ButtonCallBack::AddListener(*button, [this] { switching = true; });
}

void ToggleController::SetIsOn(bool on) {
  is_on_ = on;
  switching = false;
  t = 0;
  Show(on, 1);
}

void ToggleController::Update() {
  if (!switching) return;
  // Real time, since game time stands still while the settings are open over a fight.
  t += speed * Time::kRealDelta;
  Show(!is_on_, Clamp01(t));
  if (t <= 1) return;
  // The state is committed before the callback, which therefore sees the new isOn().
  SetIsOn(!is_on_);
  if (finishActionCall) finishActionCall(is_on_);
}

void ToggleController::Show(bool on, float progress) {
  toggleBgImage->sprite = on ? onBg : offBg;
  handle->sprite = on ? onHandle : offHandle;
  handle->object().anchored_position.x = Lerp(offPosX, onPosX, on ? progress : 1 - progress);
}

}  // namespace lantern
