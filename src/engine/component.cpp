/*
 * Ties a component to its object, to the scene tree that is told when it is switched, and to the
 * routines it started.
 */
#include "engine/component.h"

#include <utility>

#include "engine/scene_tree.h"
#include "engine/scheduler.h"

namespace lantern {

void ThrowDeadHandle(const std::type_info& pointer_type) {
  throw std::logic_error("followed an empty or dead handle (" + TypeName(pointer_type) + ")");
}

// Takes the object waiting in `host` and clears the slot, so that the next component cannot pick
// up the same one by mistake.
Component::Component()
    : Living(std::exchange(SceneTree::Current().host, nullptr)),
      serial_(SceneTree::Current().next_serial++) {}

Component::~Component() {
  Expire();
  StopAllRoutines();
}

void Component::SetEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) != enabled) SceneTree::Current().Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object().active()) return {};
  const auto started = std::make_shared<RunningRoutine>(*this, std::move(routine));
  std::erase_if(routines_, [](const RoutineHandle& other) { return !other.running(); });
  // Stored before Resume, so that a StopAllRoutines made during that call reaches this routine
  // too.
  routines_.emplace_back(started);
  Scheduler::Current().Resume(started);
  return RoutineHandle(started);
}

void Component::StopAllRoutines() {
  for (const auto& routine : std::exchange(routines_, {})) routine.Stop();
}

void DestroyComponent(Component& component) { SceneTree::Current().Doom(component); }

}  // namespace lantern
