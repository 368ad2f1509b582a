// Timers by id. Each is carried by an object of its own that survives scene loads, so a timer
// outlives whoever set it: its callback holds Handles, and its owner kills it when it goes.
#pragma once

#include <functional>

#include "engine/component.h"

namespace lantern {

using TimerFunctionDelegate = std::function<void()>;

namespace TimeHelper {

// Without a callback or a positive time nothing is set, and the answer is the largest int.
int SetTimer(TimerFunctionDelegate func, float fTime, bool ignoreTimeScale = false);
// First calls after 0.01 s. Without a callback or a positive time the answer is -1.
int SetRepeatTimer(TimerFunctionDelegate func, float fTime, bool ignoreTimeScale = false);
// An id that is not live is ignored.
void KillTimer(int timerID);

// What the carriers call.
void OnTimerEnd(int timerID);
void OnRepeatTimerEvent(int timerID);

}  // namespace TimeHelper

class TimerBehavior final : public Component {
 public:
  using Listener = std::function<void(int timerID)>;

  void BeginTimer(Listener listener, int id, float fTime, bool ignoreTimeScale);
  void BeginRepeatTimer(Listener listener, int timeID, float fTime, bool ignoreTimeScale);
  void EndTimer() const { onTimerEnd(timerID); }
  void EndRepeatTimer() const { onRepeatTimerEvent(timerID); }

  // Timers always count game time. Ignoring the scale only shortens the delay, once, by the scale
  // in force when the timer is set.
  static float GetTimeScale(bool ignoreTimeScale);

 private:
  Listener onTimerEnd;
  Listener onRepeatTimerEvent;
  int timerID = 0;
};

}  // namespace lantern
