// Whether a tile can be played at the moment.
#pragma once

#include <cstdint>

namespace lantern {

enum class eTileActiveState : std::uint8_t {
  Active,
  // Greyed, and deaf to the finger.
  Inactive,
  // Kept playable by the tutorial while the rest of the board is inactive.
  OverrideInactive,
};

}  // namespace lantern
