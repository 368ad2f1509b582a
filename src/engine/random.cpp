/*
 * Draws floats, integers and points from a single 64-bit state. The functions in Random share one
 * GameDice, held in the run state and seeded at launch, so adding, dropping or reordering draws
 * changes the later results for the same seed.
 */
#include "engine/random.h"

#include <cmath>

#include "engine/launch.h"
#include "engine/run_state.h"

namespace lantern {

// SplitMix64. The standard distributions differ between libraries, so the scaling is ours too.
std::uint64_t Dice::Next() {
  std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return mixed ^ (mixed >> 31);
}

// Keeps the top 24 bits, as many as a float holds exactly, so the largest result stays below 1 and
// is not rounded up to it.
float Dice::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

int Dice::Range(int low, int high) {
  // Returns without a draw, so an empty range does not move the stream on.
  if (high <= low) return low;
  // Widened first, because the span from a very low to a very high int overflows int.
  const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>(Next() % count));
}

float Dice::Range(float low, float high) { return Lerp(low, high, Value()); }

namespace Random {
namespace {

struct GameDice : Dice {
  GameDice() : Dice(Launch().seed) {}
};

Dice& Stream() { return RunState<GameDice>(); }

}  // namespace

void Seed(std::uint64_t seed) { Stream() = Dice(seed); }
float Value() { return Stream().Value(); }
int Range(int low, int high) { return Stream().Range(low, high); }
float Range(float low, float high) { return Stream().Range(low, high); }

Vec2 InsideUnitCircle() {
  const float angle = Range(0.f, 2 * kPi);
  // The root spreads points evenly over the area: a quarter of them fall within half the radius,
  // as a draw of 0.25 gives 0.5.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

}  // namespace Random
}  // namespace lantern
