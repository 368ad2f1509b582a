/*
 * Polls the escape key once a frame and raises the hub's back event while the focus is IAPScreen.
 * The focus and the first scanner are kept in RunState, shared by all scanners.
 */
#include "frontend/back_button.h"

#include "core/events.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/run_state.h"
#include "engine/time.h"

namespace lantern {
namespace {

constexpr float kSecondsBetweenPresses = 0.1f;

struct BackKey {
  eBackButtonFocus focus = eBackButtonFocus::Bootstrap;
  Handle<BackButtonScanner> first_scanner;
};

}  // namespace

eBackButtonFocus& BackButtonScanner::current_focus() { return RunState<BackKey>().focus; }

Handle<BackButtonScanner>& BackButtonScanner::_instance() {
  return RunState<BackKey>().first_scanner;
}

void BackButtonScanner::Awake() {
  if (!_instance()) _instance() = this;
  object().KeepAcrossScenes();
  for (BackButtonScanner* other : FindComponents<BackButtonScanner>()) {
    if (other != this) other->object().Destroy();
  }
}

void BackButtonScanner::Update() {
  if (!Input::KeyPressed("escape")) return;
  const auto now = static_cast<float>(Time::Now());
  if (now <= next_back_allowed_at) return;
  if (current_focus() == eBackButtonFocus::IAPScreen) WVKEvents::OnBackEvent();
  // Set after any accepted press, even one that raised no event because another screen has the
  // focus; presses in the next 0.1 s are ignored.
  next_back_allowed_at = now + kSecondsBetweenPresses;
}

}  // namespace lantern
