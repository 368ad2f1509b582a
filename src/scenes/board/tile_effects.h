// The short effects that a tile plays in its cell. Each removes itself when it is over.
#pragma once

#include "engine/scene.h"

namespace lantern {

class WVKTile;

void BindTileEffects(WVKTile& tile);

// The snack on its way from the board to the hero.
Template FlyingItem();

// The hidden pool of the overlays that mark a boosted element.
void BuildOverlayPool(Object& parent);

}  // namespace lantern
