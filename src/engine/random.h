// The game's random numbers. The same seed gives the same numbers on every machine.
#pragma once

#include <cstdint>
#include <iterator>

#include "engine/math.h"

namespace lantern {

// A stream of its own, for decoration that must not disturb the game's draws.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next();
  // From 0 up to, but not including, 1.
  float Value();
  // `high` is excluded; an empty range gives `low`.
  int Range(int low, int high);
  float Range(float low, float high);

 private:
  std::uint64_t state_;
};

namespace Random {

void Seed(std::uint64_t seed);
float Value();
// `high` is excluded; an empty range gives `low`.
int Range(int low, int high);
float Range(float low, float high);
Vec2 InsideUnitCircle();

template <typename List>
const auto& Pick(const List& list) {
  return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
}

}  // namespace Random
}  // namespace lantern
