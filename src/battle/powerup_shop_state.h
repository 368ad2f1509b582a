// Whether the powerup screen is open over a fight. The board refuses presses while it is.
#pragma once

#include "engine/run_state.h"

namespace lantern {

// The part of the powerup screen that the rest of the game looks at.
class PowerupShopState {
 public:
  static bool& shop_open() { return RunState<Flag>().open; }

 private:
  struct Flag {
    bool open = false;
  };
};

}  // namespace lantern
