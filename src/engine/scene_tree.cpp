/*
 * Drives the life of components: waking, enabling, starting, updating and destroying. Refresh
 * compares a component's flags with its state and calls the hooks that are due, or puts it aside
 * while a build is running. A running component sits in the unstarted roster until StartNewcomers
 * moves it to the phase rosters, which Run walks. Rosters are keyed by serial number, so walks go
 * in order of creation. Hooks may change nearly everything here, so flags are set before hooks are
 * called, and lists are emptied before they are worked through.
 */
#include "engine/scene_tree.h"

#include <algorithm>
#include <utility>

#include "engine/log.h"
#include "engine/run_state.h"
#include "engine/takeover.h"

namespace lantern {
namespace {

// Visits in order of creation; the visitor may add and remove entries.
template <typename Roster, typename Visit>
void Walk(Roster& roster, Visit visit) {
  for (auto next = roster.begin(); next != roster.end();) {
    // Copied out of the map, since the visit may erase this entry and leave the iterator dangling.
    const auto [serial, component] = *next;
    if (Takeover::Allows(component->object())) visit(serial, *component);
    // Searches afresh by number. If the visit to 5 adds 7 and 3, this walk still reaches 7 but not
    // 3.
    next = roster.upper_bound(serial);
  }
}

}  // namespace

SceneTree& SceneTree::Current() { return RunState<SceneTree>(); }

void SceneTree::Refresh(Component& component) {
  // A component that is already running is not held back, so switching it off during a build takes
  // effect at once.
  if (building_ > 0 && !component.running_) {
    held_back_.emplace_back(component);
    return;
  }
  if (!component.awake_ && component.object().active()) {
    // Set before the hook, so that a Refresh from within Awake does not call it again.
    component.awake_ = true;
    Guarded([&] { component.Awake(); });
  }
  // An inactive object stops the routines of its components; a component that is merely disabled
  // keeps them.
  if (!component.object().active()) component.StopAllRoutines();
  // The flags are read after Awake, so a component that disables itself there gets no OnEnable.
  SetRunning(component, component.awake_ && component.enabled_ && component.object().active());
}

void SceneTree::SetRunning(Component& component, bool running) {
  if (component.running_ == running) return;
  component.running_ = running;
  if (running) {
    if (component.started_) {
      // Joins all three phases again, even one that Run had dropped it from as idle; Run drops it
      // again after one call.
      for (auto& roster : phases_) roster[component.serial_] = &component;
    } else {
      unstarted_[component.serial_] = &component;
    }
    Guarded([&] { component.OnEnable(); });
  } else {
    unstarted_.erase(component.serial_);
    for (auto& roster : phases_) roster.erase(component.serial_);
    Guarded([&] { component.OnDisable(); });
  }
}

void SceneTree::Build(const Callback& build) {
  ++building_;
  try {
    build();
  } catch (...) {
    --building_;
    throw;
  }
  // Builds may nest, as when a scene's builder instantiates a template. Only the outermost one
  // lets the components wake.
  if (--building_ > 0) return;
  // The list is taken over first, because a hook may start another build and add to it. A
  // component listed twice is harmless, as Refresh acts only on differences.
  for (const auto& component : std::exchange(held_back_, {})) {
    if (component) Refresh(*component);
  }
}

void SceneTree::StartNewcomers() {
  // A Start may show an older object, which the walk has already passed.
  for (bool any = true; std::exchange(any, false);) {
    Walk(unstarted_, [&](std::uint64_t serial, Component& component) {
      // Asks for another pass. Components that Walk passes over do not set it, so they cannot keep
      // the loop going.
      any = component.started_ = true;
      // Moved between rosters before Start is called, so that a Start which disables its own
      // component takes it out of the phases for good.
      unstarted_.erase(serial);
      for (auto& roster : phases_) roster[serial] = &component;
      Guarded([&] { component.Start(); });
    });
  }
}

void SceneTree::Run(Phase phase) {
  // In the order of Phase, whose value picks the hook, the roster and the idle bit alike.
  constexpr std::array kHooks{&Component::FixedUpdate, &Component::Update, &Component::Animate};
  const auto index = static_cast<std::size_t>(phase);
  Walk(phases_[index], [&](std::uint64_t serial, Component& component) {
    Guarded([&] { (component.*kHooks[index])(); });
    // Bit 0 stands for FixedUpdate, 1 for Update and 2 for Animate: a value of 5 leaves only
    // Update. It is read after the call, so a bit set during the hook counts at once.
    if (component.idle_phases_ >> index & 1) phases_[index].erase(serial);
  });
}

void SceneTree::ForEachAwake(const std::function<void(Component&)>& call) {
  auto components = FindComponents<Component>();
  std::ranges::sort(components, {}, &Component::serial_);
  for (Component* component : components) {
    // Checked just before the call, since an earlier call may have retired this component.
    if (component->awake_) Guarded([&] { call(*component); });
  }
}

void SceneTree::Retire(Component& component) {
  // Cleared first, so that a Refresh during OnDisable cannot switch the component on again.
  component.enabled_ = false;
  SetRunning(component, false);
  // Only a component that has woken gets OnDestroy, and the exchange keeps it from coming twice.
  if (std::exchange(component.awake_, false)) Guarded([&] { component.OnDestroy(); });
  // Last, so that routines begun in OnDisable or OnDestroy are stopped too.
  component.StopAllRoutines();
}

void SceneTree::DestroyNow(Object& object) {
  // The hooks may add to the branch, so it is walked until nothing in it is awake.
  for (bool any = true; std::exchange(any, false);) {
    // The whole branch is inactive before the first hook of a pass runs, including members that
    // hooks added in the pass before.
    for (Object* member : object.Subtree()) member->active_ = member->active_self_ = false;
    for (Component* component : object.GetAllInChildren<Component>(true)) {
      if (!component->awake_) continue;
      any = true;
      Retire(*component);
    }
  }
  object.Detach();
}

void SceneTree::DestroyDoomed() {
  while (!doomed_objects_.empty() || !doomed_components_.empty()) {
    // The lists are swapped out because hooks may doom more while they are walked; the outer loop
    // then takes those up.
    for (const auto& component : std::exchange(doomed_components_, {})) {
      if (!component) continue;
      Retire(*component);
      std::erase_if(component->object().components_, [target = component.get()](const auto& owned) {
        return owned.get() == target;
      });
    }
    for (const auto& object : std::exchange(doomed_objects_, {})) {
      if (object) DestroyNow(*object);
    }
  }
}

void SceneTree::DestroyScene(bool persistent_too) {
  // One at a time, since a dying object may still make another. The scene's own objects go first,
  // so that they can still reach the persistent ones.
  while (true) {
    // Searched from the beginning each time, since the hooks of the last object may have changed
    // the roots.
    auto next = std::ranges::find(roots, false, &Object::persistent_);
    if (next == roots.end() && persistent_too) next = roots.begin();
    if (next == roots.end()) break;
    DestroyNow(**next);
  }
  DestroyDoomed();
}

}  // namespace lantern
