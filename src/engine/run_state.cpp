/*
 * Keeps a list of callbacks for the end of a run and calls them newest first, so state made later
 * is dropped before the state it may rest on.
 */
#include "engine/run_state.h"

#include <utility>
#include <vector>

namespace lantern {
namespace {

std::vector<std::function<void()>>& Forgetters() {
  static std::vector<std::function<void()>> forgetters;
  return forgetters;
}

}  // namespace

void AtEndOfRun(std::function<void()> forget) { Forgetters().push_back(std::move(forget)); }

void EndRun() {
  while (!Forgetters().empty()) {
    // Taken off the list before it runs, because the callback may register another, which the loop
    // then also calls.
    const auto forget = std::move(Forgetters().back());
    Forgetters().pop_back();
    forget();
  }
}

}  // namespace lantern
