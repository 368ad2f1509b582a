// The coins, the chest and the powerups, as the scenes of the world-map front end place them.
#pragma once

#include "scenes/kit/layout.h"

namespace lantern {

namespace GAME {
class WVKGAMESTATE;
}

// The coin balance, which opens the coin shop at a tap.
Object& BuildPurse(Object& parent, const Place& place);

// The game clock outlives its scene, so only the first call makes one.
void BuildClocks();

// The chest's holder, which is to hang from the right end of the map's top bar. Build it before the
// map: it has to start before the map hides itself behind the title.
Object& BuildChest(Object& parent);

// The slots under the board, and the screens that they lead to.
void BuildFightPowerups(Object& fight_panel, GAME::WVKGAMESTATE& battle);

// For developers only.
void BuildUploadButton(Object& parent, const Place& place);

}  // namespace lantern
