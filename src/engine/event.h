// A multicast event. A subscription names its owner and ends with it, so nobody has to remember to
// undo it:
//
//   events->onTileCleared.Add(this, &Battle::onTileCleared);
//   button->onClick.Add(this, [this] { Close(); });
//
// Raising calls the handlers that the event had at that moment, in the order in which they were
// added, less those whose owner has gone. A handler's exception passes to the raiser.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/handle.h"

namespace lantern {

using Callback = std::function<void()>;

// One subscription, less its call.
class Subscription {
 public:
  // The bytes of a pointer to a member function; all zero for a lambda.
  using Method = std::array<char, 2 * sizeof(void*)>;

  Subscription(const Living* owner, Method method) : owner(owner), method(method) { ++count_; }
  Subscription(const Subscription&) = delete;
  ~Subscription() { --count_; }

  template <typename Pointer>
  static Method Identify(Pointer pointer) {
    static_assert(sizeof(pointer) == sizeof(Method));
    Method method;
    std::memcpy(method.data(), &pointer, sizeof(pointer));
    return method;
  }
  static int Count() { return count_; }

  const Handle<const Living> owner;
  const Method method;

 private:
  static inline int count_ = 0;
};

template <typename... Args>
class Event {
 public:
  void Add(const Living* owner, std::function<void(Args...)> call) {
    Append(owner, {}, std::move(call));
  }

  // The method takes the event's arguments, or none.
  template <typename Owner, typename Method>
  requires std::is_member_function_pointer_v<Method>
  void Add(Owner* owner, Method method) {
    Append(owner, Subscription::Identify(method), [owner, method]([[maybe_unused]] Args... args) {
      if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
        (owner->*method)(args...);
      } else {
        (owner->*method)();
      }
    });
  }

  template <typename Method>
  bool Contains(const Living* owner, Method method) const {
    for (const auto& handler : handlers_) {
      if (handler->owner == owner && handler->method == Subscription::Identify(method)) return true;
    }
    return false;
  }

  template <typename Method>
  void Remove(const Living* owner, Method method) {
    std::erase_if(handlers_, [&](const auto& handler) {
      return handler->owner == owner && handler->method == Subscription::Identify(method);
    });
  }

  // Removes all of the owner's handlers.
  void Remove(const Living* owner) {
    std::erase_if(handlers_, [owner](const auto& handler) { return handler->owner == owner; });
  }

  void Clear() { handlers_.clear(); }

  bool empty() const {
    for (const auto& handler : handlers_) {
      if (handler->owner) return false;
    }
    return true;
  }

  void operator()(Args... args) const {
    // A copy, since a handler may change the list or destroy the event.
    const auto handlers = handlers_;
    for (const auto& handler : handlers) {
      if (handler->owner) handler->call(args...);
    }
  }

 private:
  struct Handler : Subscription {
    Handler(const Living* owner, Method method, std::function<void(Args...)> call)
        : Subscription(owner, method), call(std::move(call)) {}
    std::function<void(Args...)> call;
  };

  void Append(const Living* owner, Subscription::Method method, std::function<void(Args...)> call) {
    std::erase_if(handlers_, [](const auto& handler) { return !handler->owner; });
    handlers_.push_back(std::make_shared<Handler>(owner, method, std::move(call)));
  }

  std::vector<std::shared_ptr<const Handler>> handlers_;
};

}  // namespace lantern
