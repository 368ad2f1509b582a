/*
 * Passes each message under one lock to the current sink, or with its prefix to standard error
 * when no sink is set. Errors are counted as well, wherever they go.
 */
#include "engine/log.h"

#include <fmt/core.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace lantern::Log {
namespace {

// Recursive, so that a sink may itself log from the thread that is calling it.
std::recursive_mutex mutex;
Sink current_sink;
std::atomic<int> errors = 0;

void Write(Level level, std::string_view prefix, std::string_view message) {
  const std::scoped_lock lock(mutex);
  if (current_sink) return current_sink(level, message);
  // A log that cannot be written is no reason to stop playing.
  std::fputs(fmt::format("{}{}\n", prefix, message).c_str(), stderr);
}

}  // namespace

void Info(std::string_view message) { Write(Level::kInfo, "", message); }

void Warning(std::string_view message) { Write(Level::kWarning, "warning: ", message); }

void Error(std::string_view message) {
  ++errors;
  Write(Level::kError, "error: ", message);
}

int ErrorCount() { return errors; }

Sink Redirect(Sink sink) {
  const std::scoped_lock lock(mutex);
  return std::exchange(current_sink, std::move(sink));
}

}  // namespace lantern::Log
