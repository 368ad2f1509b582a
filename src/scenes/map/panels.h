// The panels of the menu scene. Each fills `parent`, and shows itself when its name is chosen
// through the event hub.
#pragma once

#include "engine/object.h"

namespace lantern {

class MainMenu;
class TavernScreen;
class WMap;
class WVKSLevelStart;

struct MapPanel {
  WMap& map;
  // Strips across the screen, 160 high, for buttons and counters over the map. The left end of
  // each is taken.
  Object& top_bar;
  Object& bottom_bar;
};

MainMenu& BuildTitle(Object& parent);
MapPanel BuildMap(Object& parent);
// Puts a band behind each bar, as deep as what it holds, and lets the land show only between the
// bands, so that nothing on a bar lies over a node. Call it once the bars are filled.
void FitLandBetweenBars(const MapPanel& panel);
TavernScreen& BuildTavern(Object& parent);
WVKSLevelStart& BuildLevelStart(Object& parent);

}  // namespace lantern
