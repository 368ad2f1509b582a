/*
 * Keeps one tap prompt in run state, taking one from the scene before making its own, and lets
 * ShowText replace whatever the prompt was doing with a routine that waits, places the message and
 * then shows or hides it.
 */
#include "level/click_to_continue.h"

#include <algorithm>

#include "engine/run_state.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "engine/time.h"
#include "frontend/interface_effects.h"

namespace lantern {

Handle<UIClickToContinue> UIClickToContinue::SpawnInstance() {
  auto& instance = RunState<Handle<UIClickToContinue>>();
  if (!instance) {
    for (UIClickToContinue* found : FindComponents<UIClickToContinue>()) {
      if (instance) {
        found->object().Destroy();
      } else {
        instance = found;
      }
    }
  }
  if (!instance) {
    Object& made = Instantiate("Prefabs/ClickToContinuePrefab", FindObject("OverlayCanvas"));
    instance = made.Get<UIClickToContinue>();
  }
  if (const Object* parent = instance->object().parent()) {
    // Second from last among its siblings: with 5 children the index is 3, and an only child gets
    // 0 instead of -1.
    instance->object().SetSiblingIndex(std::max(parent->child_count() - 2, 0));
  }
  return instance;
}

void UIClickToContinue::ShowText(Vec3 position, bool show, float after) {
  // Ends a running wobble as well as a waiting call, so a new showing does not add a second wobble
  // to the first.
  StopAllRoutines();
  StartRoutine(_showtext(show, position, after));
}

Routine UIClickToContinue::_showtext(bool show, Vec3 position, float after) {
  const double due = Time::Now() + after;
  while (Time::Now() < due) co_await EndOfFrame();
  message->object().SetPosition(position);
  message->object().SetActive(show);
  if (show) StartRoutine(_animateMessage());
}

Routine UIClickToContinue::_animateMessage() { return Wobble(message->object()); }

}  // namespace lantern
