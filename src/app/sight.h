// What a player would see on the screen at this moment, for scripts and tests. Rectangles are in
// window pixels from the top left, and both lists run from back to front.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"

namespace lantern {

// The least opacity at which a text or a control counts as seen.
inline constexpr float kFaintestSeen = 0.02f;

struct SeenText {
  // Without markup.
  std::string text;
  Rect rect;
  bool overflows = false;
};

struct SeenControl {
  std::string name;
  Rect rect;
  // It is enabled, and a touch at its TouchPixel would get to it.
  bool reachable = false;
};

std::vector<SeenText> VisibleTexts();
std::vector<SeenControl> VisibleControls();

// Each side rounded to the nearest whole pixel, as scripts are told of it.
Rect WholePixels(const Rect& rect);
// Where a finger would touch a control that covers this: the whole pixel that holds the centre of
// its WholePixels, which a script can find from the rectangle that it is told. A mouse and a finger
// give whole pixels only, so nothing when that has no width or no height.
std::optional<Vec2> TouchPixel(const Rect& rect);

}  // namespace lantern
