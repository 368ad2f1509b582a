// A component gives an object behaviour. The engine calls the hooks that it overrides:
//
//   Awake       once, when its object is first active; inside Instantiate or Object::Add
//   OnEnable    whenever it becomes enabled on an active object
//   Start       once, at the start of the next frame, before its first Update
//   Update      every frame while enabled and active, in order of creation
//   OnDisable   whenever it stops being so
//   OnDestroy   at the end of the frame in which it was destroyed, if it ever woke
//
// Make components with Object::Add; object() already answers in the constructor.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace lantern {

// A call by name, for senders that are data: animation events and dialogue commands.
struct Message {
  std::string name;
  // From an animation clip: nothing, a std::string, an int or a float.
  std::any argument;

  template <typename T>
  T As(T fallback = {}) const {
    const T* value = std::any_cast<T>(&argument);
    return value ? *value : fallback;
  }
};

class Component : public Living {
 public:
  Component();
  ~Component() override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, awake and on an active object.
  bool running() const { return running_; }
  bool started() const { return started_; }

  // Does nothing on an inactive object.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnMessage(const Message& /*message*/) {}
  // The application leaves or comes back. Quitting is a pause followed by OnApplicationQuit.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Object;
  friend class SceneTree;

  // A component that does not override one of these is not asked again.
  virtual void FixedUpdate() { idle_phases_ |= 1; }
  virtual void Update() { idle_phases_ |= 2; }
  // After routines and tweens, just before drawing: the animators' turn.
  virtual void Animate() { idle_phases_ |= 4; }

  std::uint64_t serial_;
  std::vector<RoutineHandle> routines_;
  unsigned idle_phases_ = 0;
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
};

// Removes one component from its object at the end of the frame.
void DestroyComponent(Component& component);

}  // namespace lantern
