// Plays a small graph of clips, read from assets/Animations/NAME.json, on its object and those
// below.
//
//   {
//     "include": ["fighter_common"],
//     "parameters": {"Running": false, "AttackNormal": -1, "Hit_0": "trigger", "Death_0": "latch"},
//     "default": "Idle",
//     "clips": {
//       "Swing": {"length": 0.35, "loop": false,
//                 "tracks": {"Body/Arm": {"rotation": [[0, 0], [0.2, 80, "OutQuad"], [0.35, 0]]}},
//                 "events": [[0.2, "MakeHit", "Normal_1"], [0.35, "HandleAttackRevert"]]},
//       "Jab": {"like": "Swing", "speed": 1.5}
//     },
//     "transitions": [
//       {"from": ["Idle", "Run"], "to": "Swing", "when": {"AttackNormal": 0}, "blend": 0.05},
//       {"from": "Swing", "to": "Idle", "at_end": true, "set": {"AttackNormal": -1}}
//     ]
//   }
//
// Each clip is a state. An included graph adds its parameters, clips and transitions after the
// file's own; "like" starts a clip as a copy of another.
//
// A track names an object by its path from the animator ("" is the animator's own; one that is not
// there is passed over) and gives keys of [time, value, ease on the way to this key], or one
// constant.
//   x, y, z, rotation, yaw     added to the rest pose, which is the object as the animator first
//   saw it scale, scale_x, scale_y    multiply the rest pose alpha, fill                set the
//   object's CanvasGroup or graphic, and its Image active, order, sprite      step from key to key;
//   a sprite's name follows `sprite_prefix`
// Whatever some clip of the graph animates goes back to rest in the clips that do not.
//
// The first transition that holds is taken. "from" may be "*" for every other state; "at_end" waits
// until the clip (or one round of it) and its events are over; a condition is a value or
// {"not": value}. A "trigger" that no transition takes at the next chance is dropped; a "latch"
// waits until one does.
//
// An event is sent as a Message to the components of the animator's object. None is skipped,
// however long the step. Deactivating the object returns the graph to its start.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace lantern {

struct AnimationGraph;
struct AnimationClip;
struct AnimationTransition;
class Pose;

class Animator final : public Component {
 public:
  explicit Animator(std::string_view graph_name);
  ~Animator() override;

  // A parameter that the graph lacks is a reported error.
  void SetBool(std::string_view name, bool value) { SetInt(name, value); }
  void SetInt(std::string_view name, int value);
  void SetTrigger(std::string_view name) { SetInt(name, 1); }
  void ResetTrigger(std::string_view name) { SetInt(name, 0); }
  bool GetBool(std::string_view name) const { return GetInt(name) != 0; }
  int GetInt(std::string_view name) const;

  // Jumps into a state and shows it at once, whatever the transitions say. Events before
  // `from_seconds` are not sent.
  void Play(std::string_view state, float from_seconds = 0);
  // Plays the state when the present clip has ended.
  void Queue(std::string_view state);

  bool HasState(std::string_view state) const;
  // Empty when the graph has no default and nothing has been played.
  const std::string& state() const;
  // 0 at the clip's start and 1 at its end; a loop starts again at 0.
  float progress() const;
  // A clip is under way: it loops or has not reached its end.
  bool playing() const;
  const AnimationGraph& graph() const { return graph_; }

  void OnEnable() override;
  void OnDisable() override;

  float speed = 1;
  // Goes on at time scale 0.
  bool real_time = false;
  std::string sprite_prefix;

 private:
  void Animate() override;
  void Reset();
  void Enter(const AnimationClip* clip, float blend_seconds);
  bool TakeTransition(bool at_end);
  bool Holds(const AnimationTransition& transition) const;
  void Advance(float seconds);
  bool SendDueEvents();
  void Show();

  const AnimationGraph& graph_;
  std::unique_ptr<Pose> pose_;
  std::vector<int> parameters_;
  const AnimationClip* clip_ = nullptr;
  const AnimationClip* queued_ = nullptr;
  float time_ = 0;
  std::size_t next_event_ = 0;
  // Counts changes of state, so that an event's handler can be seen to have made one.
  int entries_ = 0;
  float blend_seconds_ = 0;
  float blend_elapsed_ = 0;
  bool pose_is_final_ = false;
};

}  // namespace lantern
