/*
 * Puts itself in front of the log's current sink, keeps the last eight lines and passes each line
 * on. Lines arrive in Take on the writer's thread, while the text is touched just in Update; the
 * lock guards the list between them.
 */
#include "core/developer/log_viewer.h"

#include <cstdio>
#include <utility>

#include "engine/text.h"

namespace lantern {
namespace {

constexpr std::size_t kLinesShown = 8;

}  // namespace

void LogViewer::OnEnable() {
  listening_ = true;
  previous_sink_ =
      Log::Redirect([this](Log::Level level, std::string_view line) { Take(level, line); });
}

void LogViewer::StopListening() {
  // Disabling and destruction both come here. The exchange lets just the first restore the old
  // sink, which has been moved away by the second.
  if (std::exchange(listening_, false)) Log::Redirect(std::move(previous_sink_));
}

void LogViewer::Take(Log::Level level, std::string_view line) {
  const std::scoped_lock lock(guard_);
  lines_.emplace_back(line);
  if (previous_sink_) {
    previous_sink_(level, line);
  } else {
    // Uses the stored copy because a string_view need not end in a zero byte, which "%s" requires.
    std::fprintf(stderr, "%s\n", lines_.back().c_str());
  }
  if (lines_.size() > kLinesShown) lines_.pop_front();
}

void LogViewer::Update() {
  const std::scoped_lock lock(guard_);
  text->text.clear();
  for (const std::string& line : lines_) text->text += line + "\n";
}

}  // namespace lantern
