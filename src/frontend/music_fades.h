// The fades of the music channel that the title menu and the pause window share. Rates are volume
// per second of game time.
#pragma once

#include "engine/routine.h"

namespace lantern {

Routine FadeMusicOut(float rate);
// Only a new player's music is faded, so unless forced this waits for nobody else's.
Routine WaitForMusicToFade(bool force);
// From silence, back to the volume that the channel has now.
Routine FadeMusicBackIn(float rate);

}  // namespace lantern
