#include "app/frame_pacer.h"

#include "engine/time.h"

namespace lantern {
namespace {

constexpr auto kStep = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::kFramesPerSecond;

}  // namespace

int FramePacer::TakeDueSteps(Moment now) {
  int steps = 0;
  // A second step must be well overdue, or a 60 Hz display's jitter would give two, then none.
  while (steps < kMostSteps && next_step_ + (steps > 0 ? kStep / 2 : kStep * 0) <= now) {
    next_step_ += kStep;
    ++steps;
  }
  if (next_step_ + kStep < now) next_step_ = now;
  return steps;
}

}  // namespace lantern
