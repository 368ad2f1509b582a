// An object is a named place in the scene tree that carries components.
//
// Every object is both a point in space and a rectangle. On the stage only the point matters. On a
// canvas the rectangle hangs from its anchors (fractions of the parent's rectangle, y up) by its
// pivot, and a world position is in canvas units from the centre of the screen.
#pragma once

#include <glm/mat4x4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace lantern {

using Matrix = glm::mat4;

// What stays the same when an object gets another parent.
enum class Keep { kWorldPlace, kLocalPlace };

class Object final : public Living {
 public:
  // A new object at the top of the current scene, or under `parent`.
  static Object& Create(std::string name, Object* parent = nullptr);
  Object& AddChild(std::string child_name) { return Create(std::move(child_name), this); }
  ~Object() override;

  // Takes effect at the end of the frame, for the object and all below it.
  void Destroy();
  void DestroyAfter(float seconds);
  // For an object at the top of the scene.
  void KeepAcrossScenes() { persistent_ = true; }

  // ---- Activity

  void SetActive(bool active);
  bool active_self() const { return active_self_; }
  // Active itself, with every ancestor active.
  bool active() const { return active_; }

  // ---- The tree

  Object* parent() const { return parent_; }
  // A copy, so that the tree may change while it is walked.
  std::vector<Object*> children() const;
  int child_count() const { return static_cast<int>(children_.size()); }
  Object& child(int index) const { return *children_.at(index); }
  void SetParent(Object* parent, Keep keep = Keep::kWorldPlace);
  // Later siblings are drawn over earlier ones.
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  bool IsWithin(const Object& ancestor) const;
  // By a path of names such as "Body/Head"; the empty path is the object itself.
  Object* Find(std::string_view path);
  // This object and all below it, depth first.
  std::vector<Object*> Subtree(bool include_inactive = true);

  // ---- Components

  template <typename T, typename... Args>
  T& Add(Args&&... args) {
    BeginAdding();
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  // The first component that is a T (which may be an interface), or null.
  template <typename T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <typename T>
  std::vector<T*> GetAll() const {
    std::vector<T*> all;
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
    return all;
  }

  // These three begin with the object itself.
  template <typename T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }

  template <typename T>
  T* GetInChildren(bool include_inactive = false) {
    for (const Object* object : Subtree(include_inactive)) {
      if (T* found = object->Get<T>()) return found;
    }
    return nullptr;
  }

  template <typename T>
  std::vector<T*> GetAllInChildren(bool include_inactive = false) {
    std::vector<T*> all;
    for (const Object* object : Subtree(include_inactive)) {
      for (T* found : object->GetAll<T>()) all.push_back(found);
    }
    return all;
  }

  // To the components of this object; of it and its ancestors; of it and all below it. Inactive
  // objects hear nothing.
  void SendMessage(const Message& message);
  void SendMessageUpwards(const Message& message);
  void BroadcastMessage(const Message& message);

  // ---- Placement

  // Relative to the parent's pivot.
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);
  Vec3 Position() const;
  void SetPosition(Vec3 position);
  // The product of its own and its ancestors' scales.
  Vec3 WorldScale() const;
  // Where the local z axis points.
  Vec3 Forward() const;
  Matrix LocalToWorld() const;
  Matrix LocalToParent(const Rect& parent_rect) const;

  // The rectangle in the object's own space, around its pivot.
  Rect LocalRect() const;
  Rect LocalRect(const Rect& parent_rect) const;
  void SetAnchor(Vec2 anchor) { anchor_min = anchor_max = anchor; }
  // Fills the parent, less a margin on every side.
  void Stretch(float margin = 0);

  std::string name;
  // The pivot's offset from the anchors; the local x and y when the parent has no rectangle.
  Vec2 anchored_position{0};
  float local_z = 0;
  // Degrees about z, then x, then y.
  Vec3 rotation{0};
  Vec3 scale{1};
  // Added to the distance between the anchors.
  Vec2 size{0};
  Vec2 pivot{0.5f};
  Vec2 anchor_min{0.5f};
  Vec2 anchor_max{0.5f};

 private:
  friend class SceneTree;
  friend class SceneWalker;

  struct Key {};

 public:
  Object(Key, std::string name);

 private:
  void BeginAdding();
  void Attach(std::unique_ptr<Component> component);
  std::vector<std::unique_ptr<Object>>& Siblings();
  std::unique_ptr<Object> Detach();
  void RefreshActivity();
  void AdaptTurnAndScaleTo(const Object* new_parent);
  Vec2 AnchorPoint(const Rect& parent_rect) const;
  Rect ParentRect() const { return parent_ ? parent_->LocalRect() : Rect{}; }

  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_self_ = true;
  bool active_ = true;
  bool persistent_ = false;
};

// The objects at the top of the scene, the persistent ones included.
std::vector<Object*> RootObjects();

// The first active object of that name, or null.
Object* FindObject(std::string_view name);

// Components on active objects. These search the whole scene: keep the result in a Handle.
template <typename T>
T* FindComponent() {
  for (Object* root : RootObjects()) {
    if (T* found = root->GetInChildren<T>()) return found;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> FindComponents() {
  std::vector<T*> all;
  for (Object* root : RootObjects()) {
    for (T* found : root->GetAllInChildren<T>()) all.push_back(found);
  }
  return all;
}

// "GameManager" for lantern::GameManager; nested namespaces stay.
std::string TypeName(const std::type_info& type);

}  // namespace lantern
