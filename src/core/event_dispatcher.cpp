/*
 * Keeps a list of listeners for each event id and calls them in the order they registered. Adding
 * and removing both end in RemoveRedundancies, so no null listener or empty list stays in the map
 * for PostEvent to meet.
 */
#include "core/event_dispatcher.h"

namespace lantern {

void EventDispatcher::RegisterListener(EventID id, Listener listener) {
  listeners_[id].push_back(std::move(listener));
  RemoveRedundancies();
}

void EventDispatcher::RemoveListener(EventID id, const Listener& listener) {
  // Compares the shared pointers, not the functions, and drops every entry that matches. An
  // unknown id gets an empty list here, which the next line clears away.
  std::erase(listeners_[id], listener);
  RemoveRedundancies();
}

void EventDispatcher::PostEvent(EventID id, Component* sender, const std::any& parameter) {
  const auto found = listeners_.find(id);
  if (found == listeners_.end()) return;
  // Walks a copy, because a listener may register or remove others while it is being called.
  for (const Listener& listener : std::vector(found->second)) {
    bool heard = false;
    Guarded([&] {
      (*listener)(sender, parameter);
      heard = true;
    });
    if (!heard) RemoveListener(id, listener);
  }
}

void EventDispatcher::RemoveRedundancies() {
  for (auto& entry : listeners_) std::erase(entry.second, nullptr);
  std::erase_if(listeners_, [](const auto& entry) { return entry.second.empty(); });
}

int EventDispatcher::ListenerCount() const {
  std::size_t count = 0;
  for (const auto& entry : listeners_) count += entry.second.size();
  return static_cast<int>(count);
}

EventDispatcher::Listener EventDispatcherExtension::RegisterListener(EventID id,
                                                                     EventDispatcher::Call call) {
  auto listener = std::make_shared<const EventDispatcher::Call>(std::move(call));
  EventDispatcher::Instance()->RegisterListener(id, listener);
  return listener;
}

void EventDispatcherExtension::PostEvent(Component* sender, EventID id, const std::any& parameter) {
  EventDispatcher::Instance()->PostEvent(id, sender, parameter);
}

}  // namespace lantern
