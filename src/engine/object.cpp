/*
 * Builds and changes the tree of objects, in which each parent owns its children and the SceneTree
 * owns the roots. Moves within the tree take the owning pointer out with Detach and put it into
 * the list that Siblings names. Activity is stored in each object, so a change of flag or parent
 * must go through RefreshActivity. Searches and messages walk copied lists of borrowed pointers.
 */
#include "engine/object.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/log.h"
#include "engine/scene_tree.h"
#include "engine/tween.h"

namespace lantern {

Object::Object(Key /*key*/, std::string name) : Living(this), name(std::move(name)) {}

Object::~Object() { Expire(); }

Object& Object::Create(std::string name, Object* parent) {
  auto made = std::make_unique<Object>(Key{}, std::move(name));
  made->parent_ = parent;
  // There are no components or children yet, so the flag can be set without RefreshActivity.
  made->active_ = !parent || parent->active_;
  auto& siblings = made->Siblings();
  return *siblings.emplace_back(std::move(made));
}

void Object::Destroy() { SceneTree::Current().Doom(*this); }

void Object::DestroyAfter(float seconds) {
  After(*this, seconds, [this] { Destroy(); });
}

void Object::SetActive(bool active) {
  active_self_ = active;
  RefreshActivity();
}

void Object::RefreshActivity() {
  // Every flag is settled before any hook runs, so that a hook sees the whole branch as it now is.
  std::vector<Component*> affected;
  // Calls itself through `again`, as a lambda has no name of its own.
  const auto settle = [&affected](Object& object, const auto& again) {
    const bool active = object.active_self_ && (!object.parent_ || object.parent_->active_);
    // Below an object whose flag stays the same nothing can change, so the walk stops here.
    if (active == object.active_) return;
    object.active_ = active;
    for (const auto& component : object.components_) affected.push_back(component.get());
    for (const auto& child : object.children_) again(*child, again);
  };
  settle(*this, settle);
  for (Component* component : affected) SceneTree::Current().Refresh(*component);
}

// Add calls this before it constructs the component, so that `host` already names this object when
// the constructor starts.
void Object::BeginAdding() { SceneTree::Current().host = this; }

void Object::Attach(std::unique_ptr<Component> component) {
  // The component is in the list before Refresh, so whatever that sets off can find it with Get.
  SceneTree::Current().Refresh(*components_.emplace_back(std::move(component)));
}

namespace {

std::vector<Object*> Borrow(const std::vector<std::unique_ptr<Object>>& owned) {
  std::vector<Object*> objects;
  objects.reserve(owned.size());
  for (const auto& object : owned) objects.push_back(object.get());
  return objects;
}

}  // namespace

std::vector<Object*> Object::children() const { return Borrow(children_); }

std::vector<Object*> RootObjects() { return Borrow(SceneTree::Current().roots); }

std::vector<std::unique_ptr<Object>>& Object::Siblings() {
  return parent_ ? parent_->children_ : SceneTree::Current().roots;
}

// The object must be in its sibling list. The caller has to keep the result, or the object is
// destroyed; parent_ still names the old parent.
std::unique_ptr<Object> Object::Detach() {
  auto& siblings = Siblings();
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  auto owned = std::move(*place);
  siblings.erase(place);
  return owned;
}

// The order matters: the world position, the turn and the scale are worked out while parent_ is
// still the old parent, and Detach needs it too. Only then can SetPosition convert the position
// for the new one. The object becomes the last sibling, and a null parent puts it among the roots.
void Object::SetParent(Object* parent, Keep keep) {
  if (parent == parent_) return;
  // A cycle would own itself and send every walk up the tree round forever. Nothing has changed
  // yet when this throws.
  if (parent && parent->IsWithin(*this)) throw std::logic_error(name + " cannot go under itself");
  const Vec3 position = Position();
  if (keep == Keep::kWorldPlace) AdaptTurnAndScaleTo(parent);

  auto owned = Detach();
  parent_ = parent;
  Siblings().push_back(std::move(owned));

  if (keep == Keep::kWorldPlace) SetPosition(position);
  RefreshActivity();
}

// The index counts the siblings without this object: in A, B, C, moving A to 1 gives B, A, C. Out
// of range, it goes to the nearest end.
void Object::SetSiblingIndex(int index) {
  auto owned = Detach();
  auto& siblings = Siblings();
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())),
                  std::move(owned));
}

void Object::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Object* Object::Find(std::string_view path) {
  if (path.empty()) return this;
  const auto slash = path.find('/');
  // The first child of a matching name decides; a later one of the same name is not tried.
  // Inactive children are found too.
  for (const auto& child : children_) {
    if (child->name != path.substr(0, slash)) continue;
    return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

std::vector<Object*> Object::Subtree(bool include_inactive) {
  std::vector<Object*> all;
  const auto collect = [&](Object& object, const auto& again) {
    if (!object.active_ && !include_inactive) return;
    all.push_back(&object);
    for (const auto& child : object.children_) again(*child, again);
  };
  collect(*this, collect);
  return all;
}

Object* FindObject(std::string_view name) {
  for (Object* root : RootObjects()) {
    for (Object* object : root->Subtree(false)) {
      if (object->name == name) return object;
    }
  }
  return nullptr;
}

// Activity is checked once, so a component that switches the object off does not keep the message
// from the rest. An ordinary exception ends only its own component's call.
void Object::SendMessage(const Message& message) {
  if (!active_) return;
  for (Component* component : GetAll<Component>()) Guarded([&] { component->OnMessage(message); });
}

void Object::SendMessageUpwards(const Message& message) {
  for (Object* object = this; object; object = object->parent_) object->SendMessage(message);
}

void Object::BroadcastMessage(const Message& message) {
  // The list is fixed beforehand, but SendMessage checks each object again, so a branch switched
  // off on the way hears nothing.
  for (Object* object : Subtree(false)) object->SendMessage(message);
}

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string_view name = demangled ? demangled.get() : type.name();
  // Stripped in this order, "lantern::(anonymous namespace)::Door" becomes "Door".
  for (const std::string_view prefix : {"lantern::", "(anonymous namespace)::"}) {
    if (name.starts_with(prefix)) name.remove_prefix(prefix.size());
  }
  return std::string(name);
}

}  // namespace lantern
