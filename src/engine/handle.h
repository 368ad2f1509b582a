// The scene tree owns its objects and they own their components. Everything else holds a Handle,
// which tests false once its target is destroyed and throws when it is followed after that.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace lantern {

class Object;

// What objects and components have in common: they can be destroyed while others refer to them, and
// they can own subscriptions, tweens and delayed calls, which end with them.
class Living {
 public:
  Living(const Living&) = delete;
  Living& operator=(const Living&) = delete;
  virtual ~Living() { Expire(); }

  // The object itself, or the one that a component sits on.
  Object& object() const { return *object_; }

 protected:
  explicit Living(Object* object) : object_(object) {}
  void Expire() { *alive_ = false; }

 private:
  template <typename T>
  friend class Handle;

  Object* object_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowDeadHandle(const std::type_info& pointer_type);

// T may be incomplete wherever the handle is only stored, tested or compared.
template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target) {
    if (target) alive_ = static_cast<const Living*>(target)->alive_;
  }
  Handle(T& target) : Handle(&target) {}
  template <typename U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
      : Handle(other.get()) {}

  explicit operator bool() const { return alive_ && *alive_; }
  // Null when empty or destroyed.
  T* get() const { return *this ? target_ : nullptr; }
  T& operator*() const {
    if (!*this) ThrowDeadHandle(typeid(T*));
    return *target_;
  }
  T* operator->() const { return &**this; }

  bool operator==(const Handle& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  bool operator==(std::nullptr_t) const { return !*this; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace lantern
