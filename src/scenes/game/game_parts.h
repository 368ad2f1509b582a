// The pieces that the game scene is put together from.
#pragma once

#include "engine/handle.h"

namespace lantern {

namespace GAME {
class WVKGAMESTATE;
}

// Where the fighters' feet are on the canvas "Interface", from its centre.
inline constexpr float kFeetY = 304;

// The camera "CameraLab", and the scenery of the level's setting behind the fighters.
void BuildStage(int level);
// An object that stays in the middle of the camera's view, on the fighters' floor.
Object& BuildField();
void BuildEffectPool();

// The health panels and the banners, under `overlay`.
void BuildBattleDisplay(Object& overlay, GAME::WVKGAMESTATE& battle);
Object& BuildFatalityPanel(Object& canvas);

}  // namespace lantern
