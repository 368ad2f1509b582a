// The engine's own bookkeeping of objects and components: who owns the top of the tree, who is to
// be woken, started and updated, and what is to be destroyed. Game code has no need of it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/object.h"

namespace lantern {

class SceneTree {
 public:
  enum class Phase { kFixedUpdate, kUpdate, kAnimate };

  static SceneTree& Current();

  // Brings a component's hooks in line with its flags, at once or when building is over.
  void Refresh(Component& component);
  void Build(const Callback& build);

  void StartNewcomers();
  void Run(Phase phase);
  // Every awake component on an active object, in order of creation.
  void ForEachAwake(const std::function<void(Component&)>& call);

  void Doom(Object& object) { doomed_objects_.emplace_back(object); }
  void Doom(Component& component) { doomed_components_.emplace_back(component); }
  void DestroyDoomed();
  void DestroyScene(bool persistent_too);

  std::vector<std::unique_ptr<Object>> roots;
  // The object that the component under construction is being added to.
  Object* host = nullptr;
  std::uint64_t next_serial = 0;

 private:
  using Roster = std::map<std::uint64_t, Component*>;

  void SetRunning(Component& component, bool running);
  void Retire(Component& component);
  void DestroyNow(Object& object);

  int building_ = 0;
  std::vector<Handle<Component>> held_back_;
  Roster unstarted_;
  std::array<Roster, 3> phases_;
  std::vector<Handle<Object>> doomed_objects_;
  std::vector<Handle<Component>> doomed_components_;
};

// Called by the World at the end of each frame.
void ActivatePendingScene();

}  // namespace lantern
