// A small bus keyed by id, beside the hub. The wallet and the loading bar post on it.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/singleton.h"

namespace lantern {

enum class EventID { ChangeGold = 6, ChangeGem = 7, ChangeStamina = 8, UpdateSlideLoading = 20 };

class EventDispatcher final : public SingletonMono<EventDispatcher> {
 public:
  using Call = std::function<void(Component* sender, const std::any& parameter)>;
  // Shared, so that the one who registered it can name it again.
  using Listener = std::shared_ptr<const Call>;

  void RegisterListener(EventID id, Listener listener);
  void RemoveListener(EventID id, const Listener& listener);
  // A listener that fails is reported and removed; the others still hear.
  void PostEvent(EventID id, Component* sender, const std::any& parameter = {});
  // Forgets empty listeners, and ids that have none.
  void RemoveRedundancies();
  void ClearAllListener() { listeners_.clear(); }
  int ListenerCount() const;

 private:
  std::map<EventID, std::vector<Listener>> listeners_;
};

namespace EventDispatcherExtension {

EventDispatcher::Listener RegisterListener(EventID id, EventDispatcher::Call call);
void PostEvent(Component* sender, EventID id, const std::any& parameter = {});

}  // namespace EventDispatcherExtension
}  // namespace lantern
