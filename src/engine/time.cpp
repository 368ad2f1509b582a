/*
 * Steps the clocks that the game reads. BeginFrame works out one step and Delta repeats it until
 * the next call, while real time is derived from the frame count and so gathers no rounding error
 * from frame to frame.
 */
#include "engine/time.h"

#include <algorithm>

#include "engine/platform.h"
#include "engine/run_state.h"

namespace lantern::Time {
namespace {

struct Clocks {
  std::int64_t frame = 0;
  double now = 0;
  float delta = kRealDelta;
  float scale = 1;
};

}  // namespace

float Delta() { return RunState<Clocks>().delta; }
double Now() { return RunState<Clocks>().now; }
double RealNow() { return static_cast<double>(Frame()) / kFramesPerSecond; }
std::int64_t Frame() { return RunState<Clocks>().frame; }
float Scale() { return RunState<Clocks>().scale; }
void SetScale(float scale) { RunState<Clocks>().scale = std::max(scale, 0.f); }

std::int64_t UnixSeconds() { return static_cast<std::int64_t>(CurrentPlatform().clock->Wall()); }

void BeginFrame(bool game_time_runs) {
  auto& clocks = RunState<Clocks>();
  // At scale 0.5 a frame adds 1/120 s; with game time stopped it adds 0 and keeps the scale.
  const double step = game_time_runs ? double{clocks.scale} / kFramesPerSecond : 0;
  ++clocks.frame;
  clocks.now += step;
  clocks.delta = static_cast<float>(step);
  CurrentPlatform().clock->Advance(1.0 / kFramesPerSecond);
}

}  // namespace lantern::Time
