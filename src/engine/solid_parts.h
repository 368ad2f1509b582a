// Where a texture lets nothing through and where it shows nothing, so that a renderer can leave out
// what makes no difference. The rectangles are in fractions of the texture, from its top left.
#pragma once

#include <span>

#include "engine/sprite.h"

namespace lantern {

// The large opaque rectangles of a picture, or the largest of each plate and panel on an atlas.
std::span<const Rect> SolidParts(const Texture& texture);
// The large empty rectangles of a picture. Sprites have been trimmed, and have none.
std::span<const Rect> ClearParts(const Texture& texture);

}  // namespace lantern
