// Makes the game scene a level of the world map. It starts by itself, has a pause button in place
// of the settings and the assists, and ends in the map's own result screens.
#pragma once

#include "battle/battle.h"

namespace lantern {

class UIManager;
struct FightParts;

void JoinFightToMap(WVKGAMESTATE& battle, UIManager& screens, const FightParts& fight);

}  // namespace lantern
