// Plays for the benchmark, by touch alone: drags the longest plain chain that it finds, and presses
// whatever leads on to the next fight.
#pragma once

#include <deque>

#include "engine/math.h"

namespace lantern {

class BenchPlayer {
 public:
  // Before each frame.
  void Act();

 private:
  void Plan();

  // Where the finger is yet to go; it lifts after the last.
  std::deque<Vec2> stroke_;
  bool touching_ = false;
};

}  // namespace lantern
