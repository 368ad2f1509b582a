// Three ways for a component type to have one instance that everybody can reach. They differ in
// where the instance comes from and in how long it lives.
#pragma once

#include <mutex>
#include <string>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/run_state.h"
#include "engine/scene.h"

namespace lantern {

template <typename T>
struct SingletonSlot {
  // Re-entrant, since an instance may ask for itself while it wakes.
  std::recursive_mutex lock;
  Handle<T> instance;
  bool shut_down = false;
};

// A type's name without any namespace.
std::string SimpleTypeName(const std::type_info& type);

// Lives and dies with its scene: the one placed there, or else a bare one made on demand.
template <typename T>
class SingletonMono : public Component {
 public:
  static Handle<T> Instance() {
    auto& slot = RunState<SingletonSlot<T>>();
    const std::scoped_lock guard(slot.lock);
    if (!slot.instance) slot.instance = FindComponent<T>();
    if (!slot.instance) slot.instance = Object::Create(SimpleTypeName(typeid(T))).Add<T>();
    return slot.instance;
  }

  static bool IsNull() { return !RunState<SingletonSlot<T>>().instance; }

  // The first to wake wins. An override calls this first.
  void Awake() override {
    auto& instance = RunState<SingletonSlot<T>>().instance;
    if (instance && instance.get() != this) {
      object().Destroy();
    } else {
      instance = static_cast<T*>(this);
    }
  }
};

// Made from the template "Managers/" + its type name, and kept until the application quits. Empty
// after that, and when there is no such template.
template <typename T>
class SingletonMonoDontDestroy : public Component {
 public:
  static Handle<T> Instance() {
    auto& slot = RunState<SingletonSlot<T>>();
    const std::scoped_lock guard(slot.lock);
    if (slot.shut_down) return nullptr;
    if (!slot.instance) slot.instance = FindComponent<T>();
    if (slot.instance) return slot.instance;

    const std::string type = SimpleTypeName(typeid(T));
    if (const Template manager = Template::Find("Managers/" + type)) {
      Object& made = manager.Instantiate();
      made.name = "(singleton) " + type;
      made.KeepAcrossScenes();
      slot.instance = made.Get<T>();
    }
    return slot.instance;
  }

  const std::string& GetClassName() const { return className; }

  // An override calls this too.
  void OnDestroy() override { RunState<SingletonSlot<T>>().shut_down = true; }

 protected:
  std::string className;
};

// Made bare on demand and kept until the application quits.
template <typename T>
class Singleton : public Component {
 public:
  static Handle<T> Instance() {
    auto& slot = RunState<SingletonSlot<T>>();
    if (slot.shut_down) {
      Log::Warning("[Singleton] Instance '" + TypeName(typeid(T)) +
                   "' already destroyed. Returning null.");
      return nullptr;
    }
    const std::scoped_lock guard(slot.lock);
    if (!slot.instance) slot.instance = FindComponent<T>();
    if (!slot.instance) {
      Object& made = Object::Create(TypeName(typeid(T)) + " (Singleton)");
      made.KeepAcrossScenes();
      slot.instance = made.Add<T>();
    }
    return slot.instance;
  }

  void OnApplicationQuit() override { RunState<SingletonSlot<T>>().shut_down = true; }
  void OnDestroy() override { RunState<SingletonSlot<T>>().shut_down = true; }
};

// The scene's component of that type, looked up once and again when it has gone. Never makes one.
template <typename T>
Handle<T> SceneInstance() {
  auto& instance = RunState<SingletonSlot<T>>().instance;
  if (!instance) instance = FindComponent<T>();
  return instance;
}

}  // namespace lantern
