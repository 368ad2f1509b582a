/*
 * Puts a saved text that could not be read under a second key, logs that and tells one listener.
 * The listener is kept in the run's state, so OnUnreadable has to be called before KeepUnreadable
 * for it to hear anything.
 */
#include "progress/unreadable.h"

#include <fmt/core.h>

#include <string>
#include <utility>

#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/run_state.h"

namespace lantern {
namespace {

struct Listener {
  std::function<void()> tell;
};

}  // namespace

void KeepUnreadable(std::string_view key) {
  std::string text = Prefs::GetString(key);
  // With no text there is nothing to keep, so neither the log nor the listener is told.
  if (text.empty()) return;
  const std::string kept_key = fmt::format("{}.unreadable", key);
  Prefs::SetString(kept_key, std::move(text));
  Log::Warning(fmt::format(
      "the saved \"{}\" cannot be read; it is kept as \"{}\" and starts afresh", key, kept_key));
  if (const auto& tell = RunState<Listener>().tell) tell();
}

// There is one listener: a later call replaces it, and an empty function silences it.
void OnUnreadable(std::function<void()> tell) { RunState<Listener>().tell = std::move(tell); }

}  // namespace lantern
