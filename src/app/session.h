// What every way of running the game does with a World, whatever drives it.
#pragma once

#include "core/front_end.h"
#include "engine/draw_list.h"

namespace lantern {

// Builds the first scene of that front end in the current World.
void StartGame(FrontEnd front_end);

// The scene as it stands, ready to be drawn. It is good until the next frame.
void Compose(DrawList& list);
// Has the letters of the first screen drawn, while there is no window yet to show them in.
void PrepareFirstFrame();

}  // namespace lantern
