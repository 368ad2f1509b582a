// Where a texture lets nothing through, so that a renderer can leave out what lies behind.
#pragma once

#include <span>

#include "engine/sprite.h"

namespace lantern {

// In fractions of the texture from its top left: all of an opaque picture, and the largest opaque
// rectangle of each sprite on an atlas that has one worth knowing.
std::span<const Rect> SolidParts(const Texture& texture);

}  // namespace lantern
