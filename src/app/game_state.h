// The state of play, as the drive protocol's `state` reports it. Looking changes nothing.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"

namespace lantern {

// What does not exist at the moment is null.
nlohmann::ordered_json DescribeGame();

// As [x, y, width, height].
nlohmann::ordered_json DescribeRect(const Rect& rect);

}  // namespace lantern
