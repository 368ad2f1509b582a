// The clock of the timed features. It takes the device's local time once after each start of the
// device and counts on from there by the boot clock, so setting the date forward wins nothing.
#pragma once

#include <cstdint>
#include <string>

#include "engine/component.h"

namespace lantern {

// Needs an object of its own at the top of the scene, and outlives the scene.
class WVKNTP final : public Component {
 public:
  // Empty while there is none.
  static Handle<WVKNTP> Instance();
  // For a clock that has to ask for the time. This one always has it, and raises neither.
  static Event<>& onTimerValidated();
  static Event<>& onPauseResumed();

  static bool isTimeAvailable() { return true; }
  // Whole seconds since 1970 in local time, to be compared only with other readings of this clock.
  static std::int64_t CurrentTime();
  // "25:00:00": the hours do not wrap.
  static std::string ConvertToTimer(std::int64_t seconds);

  static void ScheduleNotifications();
  static void CancelAllNotifications() {}

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  bool scheduleNotificationOnExit = false;
};

}  // namespace lantern
