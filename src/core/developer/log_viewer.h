// Shows the log's latest lines in the game for as long as it is enabled.
#pragma once

#include <deque>
#include <mutex>
#include <string>

#include "engine/component.h"
#include "engine/log.h"

namespace lantern {

class Text;

class LogViewer final : public Component {
 public:
  ~LogViewer() override { StopListening(); }

  void OnEnable() override;
  void OnDisable() override { StopListening(); }

  Handle<Text> text;

 private:
  void Update() override;
  void Take(Log::Level level, std::string_view line);
  void StopListening();

  bool listening_ = false;
  Log::Sink previous_sink_;
  // Any thread may write to the log.
  std::mutex guard_;
  std::deque<std::string> lines_;
};

}  // namespace lantern
