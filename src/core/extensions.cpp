/*
 * Waits in a coroutine, in game time or real time, then calls back; the Start functions hand that
 * coroutine to a component.
 */
#include "core/extensions.h"

namespace lantern::Extensions {

// The callback is taken by value, so it lives through the wait.
Routine Delay(float time, Callback callback) {
  co_await Seconds(time);
  if (callback) callback();
}

Routine DelayReal(float time, Callback callback) {
  if (time > 0) co_await RealSeconds(time);
  if (callback) callback();
}

void StartDelayMethod(Component& runner, float time, Callback callback) {
  runner.StartRoutine(Delay(time, std::move(callback)));
}

void StartDelayMethodRealTime(Component& runner, float time, Callback callback) {
  runner.StartRoutine(DelayReal(time, std::move(callback)));
}

}  // namespace lantern::Extensions
