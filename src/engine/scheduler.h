// The engine's own list of waiting routines and running tweens. Game code has no need of it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/component.h"

namespace lantern {

// Times are sums of frames, and durations single-precision: 0.1 s must not take a seventh frame.
inline constexpr double kTimeTolerance = 1e-5;

struct RunningRoutine {
  RunningRoutine(Component& owner, Routine routine) : owner(owner), routine(std::move(routine)) {}

  Handle<Component> owner;
  // Empty once it has ended.
  std::optional<Routine> routine;
  Wait::Until until = Wait::Until::kNextFrame;
  double deadline = 0;
  std::int64_t waiting_since_frame = 0;
  bool executing = false;
  bool stopped = false;
};

class Scheduler {
 public:
  static Scheduler& Current();

  // Runs a routine up to its next wait.
  void Resume(const std::shared_ptr<RunningRoutine>& running);
  void ResumeTimed() { ResumeDue(timed_); }
  void ResumeAtEndOfFrame() { ResumeDue(at_end_of_frame_); }
  int CountRoutines() const;

 private:
  using Queue = std::vector<std::shared_ptr<RunningRoutine>>;

  void ResumeDue(Queue& queue);

  Queue timed_;
  Queue at_end_of_frame_;
};

void AdvanceTweens();
int CountTweens();

}  // namespace lantern
