// The panels of the game scene, from the main menu to the win screen, with the screen manager that
// switches between them.
#pragma once

#include "engine/handle.h"

namespace lantern {

class UIManager;

// The parts of the canvas that show only once a fight has begun.
struct FightParts {
  // What lies over the stage: health panels, banners, damage numbers.
  Object& overlay;
  // The board and its frame.
  Object& board;
};

// Call it after the fight's own parts are on the canvas, so that the screens lie over them.
// The world map has menus of its own, so under it only the fight's panel is built.
UIManager& BuildScreens(Object& canvas, const FightParts& fight);

}  // namespace lantern
