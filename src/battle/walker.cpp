/*
 * Moves an object along x, one step a frame. MoveToLocation starts Walk on the shared instance,
 * waits until it has ended and then calls the completion.
 */
#include "battle/walker.h"

#include <algorithm>

#include "data/db.h"
#include "engine/run_state.h"
#include "engine/time.h"

namespace lantern {
namespace {

// Units a second, gained in each frame.
constexpr float kAcceleration = 45;

}  // namespace

Handle<WVKTween> WVKTween::Instance() {
  auto& _instance = RunState<Handle<WVKTween>>();
  if (!_instance) {
    // With no instance on record, leftovers in the scene are removed first, so that one component
    // carries the walks.
    for (WVKTween* stray : FindComponents<WVKTween>()) stray->object().Destroy();
    _instance = Object::Create("WVKTween").Add<WVKTween>();
  }
  return _instance;
}

Routine WVKTween::MoveToLocation(Handle<Object> source, Vec3 target_pos, float speed,
                                 bool off_screen, Callback OnComplete, bool accelerate) {
  const RoutineHandle walk =
      Instance()->StartRoutine(Walk(source, target_pos, speed, off_screen, accelerate));
  while (walk.running()) co_await EndOfFrame();
  // This is also reached when the source is destroyed on the way, because Walk then simply ends.
  if (OnComplete) OnComplete();
}

Routine WVKTween::Walk(Handle<Object> source, Vec3 target_pos, float m_walkSpeedMax,
                       bool off_screen, bool accelerate) {
  // Turned into units a second, because each step is scaled by the frame's time.
  const float top_speed = m_walkSpeedMax * Time::kFramesPerSecond;
  const float direction = target_pos.x < source->Position().x ? -1 : 1;
  float speed = 0;

  for (bool walking = true; walking && source;) {
    speed = accelerate ? std::min(speed + kAcceleration, top_speed) : top_speed;
    Vec3 position = source->Position();
    position.x += direction * speed * Time::Delta();
    source->SetPosition(position);
    // Tested after the step, so a walk that begins on its target still moves once, and the end may
    // lie past the target.
    walking = off_screen ? position.x > DB::GAMEDATA()[0].EnemyOffScreenLeft
                         : (target_pos.x - position.x) * direction > 0;
    co_await EndOfFrame();
  }
  // One step on the spot.
  co_await EndOfFrame();
}

}  // namespace lantern
