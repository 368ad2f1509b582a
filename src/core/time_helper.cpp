/*
 * Runs callbacks after a delay or at intervals, each timer on a carrier object of its own. The
 * callbacks and carriers sit in two maps under the timer's id, while the carrier's behavior knows
 * just the id and the function to report to. When the engine's delay is over, the behavior reports
 * its id, and the callback is looked up and run. A single timer is then killed; a repeating one
 * goes on until KillTimer.
 */
#include "core/time_helper.h"

#include <limits>
#include <map>
#include <memory>
#include <string>

#include "engine/object.h"
#include "engine/run_state.h"
#include "engine/time.h"
#include "engine/tween.h"

namespace lantern {
namespace {

// In seconds, whatever the period, and not adjusted for the time scale.
constexpr float kFirstRepeatAfter = 0.01f;

// Ids count up from 1 and are not handed out again within the same state, so a stale id cannot hit
// a newer timer.
struct Timers {
  int timerID = 1;
  std::map<int, std::shared_ptr<TimerFunctionDelegate>> timerFuncDic;
  std::map<int, Handle<Object>> timerObj;
};

TimerBehavior& NewCarrier(int id, TimerFunctionDelegate func) {
  Object& carrier = Object::Create(std::to_string(id));
  carrier.KeepAcrossScenes();
  // The callback is shared so that a running call can keep it alive after its entry is erased.
  RunState<Timers>().timerFuncDic[id] = std::make_shared<TimerFunctionDelegate>(std::move(func));
  RunState<Timers>().timerObj[id] = carrier;
  return carrier.Add<TimerBehavior>();
}

}  // namespace

int TimeHelper::SetTimer(TimerFunctionDelegate func, float fTime, bool ignoreTimeScale) {
  // Written as a negation so that NaN is refused along with zero and negative times.
  if (!func || !(fTime > 0)) return std::numeric_limits<int>::max();
  const int id = RunState<Timers>().timerID++;
  NewCarrier(id, std::move(func)).BeginTimer(OnTimerEnd, id, fTime, ignoreTimeScale);
  return id;
}

int TimeHelper::SetRepeatTimer(TimerFunctionDelegate func, float fTime, bool ignoreTimeScale) {
  if (!func || !(fTime > 0)) return -1;
  const int id = RunState<Timers>().timerID++;
  NewCarrier(id, std::move(func)).BeginRepeatTimer(OnRepeatTimerEvent, id, fTime, ignoreTimeScale);
  return id;
}

void TimeHelper::KillTimer(int timerID) {
  auto& timers = RunState<Timers>();
  timers.timerFuncDic.erase(timerID);
  // The entry leaves the map before the carrier is destroyed. An unknown id gives an empty node,
  // and a carrier that is already gone an empty handle; both end here quietly.
  if (const auto carrier = timers.timerObj.extract(timerID); carrier && carrier.mapped()) {
    carrier.mapped()->Destroy();
  }
}

void TimeHelper::OnTimerEnd(int timerID) {
  OnRepeatTimerEvent(timerID);
  // Comes after the callback, which therefore still finds its timer registered. If the callback
  // killed the timer itself, this does nothing.
  KillTimer(timerID);
}

void TimeHelper::OnRepeatTimerEvent(int timerID) {
  const auto& callbacks = RunState<Timers>().timerFuncDic;
  const auto found = callbacks.find(timerID);
  if (found == callbacks.end()) return;
  // Held here, since the callback may kill its own timer.
  const auto callback = found->second;
  (*callback)();
}

void TimerBehavior::BeginTimer(Listener listener, int id, float fTime, bool ignoreTimeScale) {
  if (!listener || !(fTime > 0)) return;
  onTimerEnd = std::move(listener);
  timerID = id;
  After(*this, GetTimeScale(ignoreTimeScale) * fTime, [this] { EndTimer(); });
}

void TimerBehavior::BeginRepeatTimer(Listener listener, int timeID, float fTime,
                                     bool ignoreTimeScale) {
  if (!listener || !(fTime > 0)) return;
  onRepeatTimerEvent = std::move(listener);
  timerID = timeID;
  Every(*this, kFirstRepeatAfter, GetTimeScale(ignoreTimeScale) * fTime,
        [this] { EndRepeatTimer(); });
}

float TimerBehavior::GetTimeScale(bool ignoreTimeScale) {
  // At scale 0.5 a delay of 2 s becomes 1 s of game time, which takes 2 real seconds while the
  // scale holds. At scale 0 the factor stays 1, since multiplying would leave no delay.
  return ignoreTimeScale && Time::Scale() > 0 ? Time::Scale() : 1;
}

}  // namespace lantern
