// Says when the game's fixed steps fall due, so that it runs at one speed on every display.
#pragma once

#include <chrono>

namespace lantern {

class FramePacer {
 public:
  using Moment = std::chrono::steady_clock::time_point;

  // One that is drawn, and up to four before it that are not.
  static constexpr int kMostSteps = 5;

  explicit FramePacer(Moment now) : next_step_(now) {}

  // How many steps to run now. A longer delay than they cover is lost, not caught up.
  int TakeDueSteps(Moment now);
  Moment next_step() const { return next_step_; }

 private:
  Moment next_step_;
};

}  // namespace lantern
