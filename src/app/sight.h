// What a player would see on the screen at this moment, for scripts and tests. Rectangles are in
// window pixels from the top left, and both lists run from back to front.
#pragma once

#include <string>
#include <vector>

#include "engine/math.h"

namespace lantern {

struct SeenText {
  // Without markup.
  std::string text;
  Rect rect;
  bool overflows = false;
};

struct SeenControl {
  std::string name;
  Rect rect;
  // It is enabled, and a touch at its centre would get to it.
  bool reachable = false;
};

std::vector<SeenText> VisibleTexts();
std::vector<SeenControl> VisibleControls();

}  // namespace lantern
