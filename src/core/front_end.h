// Which way into the game this run opened: the single-scene game with its menus, the world map with
// its story, or the layout editor. It is chosen once, as the run starts and before its first scene,
// and everything that differs between the front ends reads it here.
#pragma once

namespace lantern {

enum class FrontEnd { kGame, kMap, kEditor };

// Holds until the World ends; a run that chose nothing is the game.
void ChooseFrontEnd(FrontEnd front_end);
FrontEnd CurrentFrontEnd();

inline bool OnTheMap() { return CurrentFrontEnd() == FrontEnd::kMap; }

}  // namespace lantern
