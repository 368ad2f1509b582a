// `--bench`: plays a fixed fight offscreen and prints what it costs. Without a graphics card the
// pixels cost the most, so each frame is also drawn a second time by a bare loop that does nothing
// else, and the figures are ratios to that.
#pragma once

#include "engine/platform.h"

namespace lantern {

// Brings its own clock, saves and mixer; the player's saves are not touched.
void RunBench(Platform platform);

}  // namespace lantern
