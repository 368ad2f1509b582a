// Whether a conversation is running. The board and the battle wait while one is.
#pragma once

#include "engine/run_state.h"

namespace lantern {

enum class eTIRQState { Inactive, Active };

// The part of the dialogue engine, TIRQ, that the rest of the game looks at.
struct DialogueState {
  static eTIRQState& State() { return RunState<eTIRQState>(); }
};

}  // namespace lantern
