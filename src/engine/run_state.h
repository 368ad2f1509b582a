// State that lasts for one run of the game, in place of a mutable static.
//
//   struct Tally { int wins = 0; };
//   RunState<Tally>().wins += 1;
//
// It is made on first use and dropped with the World, so a process can run the game many times.
#pragma once

#include <functional>
#include <memory>

namespace lantern {

void AtEndOfRun(std::function<void()> forget);
void EndRun();

template <typename T>
T& RunState() {
  static std::unique_ptr<T> state;
  if (!state) {
    state = std::make_unique<T>();
    AtEndOfRun([] { state.reset(); });
  }
  return *state;
}

}  // namespace lantern
