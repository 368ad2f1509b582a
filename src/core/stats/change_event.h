// How the parts of the stat library tell one another of a change. They are plain objects without a
// place in the scene, so a listener is known by its address and has to unsubscribe itself.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace lantern {

template <class Sender>
class ChangeEvent {
 public:
  using Handler = std::function<void(Sender&)>;

  void Subscribe(const void* listener, Handler handler) {
    entries_.push_back(std::make_shared<Entry>(Entry{listener, std::move(handler)}));
  }

  // Ends one of the listener's subscriptions.
  void Unsubscribe(const void* listener) {
    const auto entry = std::ranges::find(entries_, listener, &Entry::listener);
    if (entry == entries_.end()) return;
    (*entry)->ended = true;
    entries_.erase(entry);
  }

  void Raise(Sender& sender) const {
    const auto entries = entries_;  // A handler may change the list.
    for (const auto& entry : entries) {
      if (!entry->ended) entry->handler(sender);
    }
  }

 private:
  struct Entry {
    const void* listener;
    Handler handler;
    bool ended = false;
  };

  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace lantern
