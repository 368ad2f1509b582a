// Walks a character along x to a point. The caller starts the routine on one of its own components.
// A speed is in world units a frame, and the walk stops wherever its last step left it.
#pragma once

#include <functional>

#include "engine/object.h"

namespace lantern {

class WVKTween final : public Component {
 public:
  // Carries the walks under way; made on first use.
  static Handle<WVKTween> Instance();

  // With `off_screen` the walk goes on to where the dead are left, whatever the target.
  static Routine MoveToLocation(Handle<Object> source, Vec3 target_pos, float speed,
                                bool off_screen, Callback OnComplete, bool accelerate);

  // Accelerates, and hands a state back on arrival.
  template <typename State>
  static Routine MoveToLocation(Handle<Object> source, Vec3 target_pos, State data, float speed,
                                bool off_screen, std::function<void(State)> OnCompleteEvent) {
    const Callback report = [=] {
      if (OnCompleteEvent) OnCompleteEvent(data);
    };
    return MoveToLocation(source, target_pos, speed, off_screen, report, true);
  }

 private:
  static Routine Walk(Handle<Object> source, Vec3 target_pos, float m_walkSpeedMax, bool off_screen,
                      bool accelerate);
};

}  // namespace lantern
