// A save that cannot be read is never just overwritten: somebody may still be able to mend it.
#pragma once

#include <functional>
#include <string_view>

namespace lantern {

// Copies the text under `key`, if there is one, to `key` + ".unreadable", and says so in the log.
void KeepUnreadable(std::string_view key);
// For the rest of the run, `tell` is called whenever that happens.
void OnUnreadable(std::function<void()> tell);

}  // namespace lantern
