/*
 * Holds the enabled takeovers in order of enabling, so the last entry decides what Allows answers,
 * and removing one from anywhere in the list leaves the order of the others intact.
 */
#include "engine/takeover.h"

#include <vector>

#include "engine/object.h"
#include "engine/run_state.h"

namespace lantern {
namespace {

struct Takeovers : std::vector<const Takeover*> {};

}  // namespace

bool Takeover::InForce() { return !RunState<Takeovers>().empty(); }

bool Takeover::Allows(const Object& object) {
  const auto& takeovers = RunState<Takeovers>();
  return takeovers.empty() || object.IsWithin(takeovers.back()->object());
}

void Takeover::OnEnable() { RunState<Takeovers>().push_back(this); }

void Takeover::OnDisable() { std::erase(RunState<Takeovers>(), this); }

}  // namespace lantern
