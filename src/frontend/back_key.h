// Puts a screen's BackButtonResponse on the event hub's back event, and takes it off again.
#pragma once

#include "core/events.h"

namespace lantern {

template <typename Screen>
void ListenForBackKey(Screen& screen) {
  if (const auto hub = WVKEvents::Instance())
    hub->onBackEvent.Add(&screen, &Screen::BackButtonResponse);
}

template <typename Screen>
void IgnoreBackKey(Screen& screen) {
  if (const auto hub = WVKEvents::Instance())
    hub->onBackEvent.Remove(&screen, &Screen::BackButtonResponse);
}

}  // namespace lantern
