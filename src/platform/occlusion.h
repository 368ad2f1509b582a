// Without a graphics card every pixel drawn costs time, so backgrounds are not drawn where a panel,
// the board or another background covers them.
#pragma once

#include <vector>

#include "engine/draw_list.h"

namespace lantern {

// The same picture from fewer pixels: hidden quads are left out, and upright ones are cut into the
// pieces that show. Only turned quads still have a clip.
std::vector<Quad> VisibleQuads(const DrawList& list, Vec2 window);

// In pixels.
Rect BoundsOf(const Quad& quad);

}  // namespace lantern
