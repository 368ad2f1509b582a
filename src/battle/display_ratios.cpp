/*
 * Waits one frame, matches the screen's shape against a list of known ratios, and sets the
 * camera's field of view and height from the same place in the other lists.
 */
#include "battle/display_ratios.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/canvas.h"

namespace lantern {

void DisplayRatios::Start() {
  if (!camera) camera = object().Get<Camera>();
  if (camera) {
    StartRoutine(AdjustNextFrame());
  } else {
    SetEnabled(false);
  }
}

Routine DisplayRatios::AdjustNextFrame() {
  co_await NextFrame();
  aspect = CurrentAspect();
  // An unlisted shape leaves the camera as the scene set it.
  if (aspect < 0) co_return;
  camera->field_of_view = FOVs.at(aspect);
  camera->object().SetPosition({0, camera_y_offset.at(aspect), -849.99f});
}

int DisplayRatios::CurrentAspect() const {
  const Vec2 screen = Screen::Size();
  // Four places are printed and the last is cut off, so the ratio is truncated, not rounded:
  // 640x960 gives "0.6667" and then "0.666", which is listed, while "0.667" is not.
  std::string ratio =
      fmt::format("{:.4f}", std::min(screen.x, screen.y) / std::max(screen.x, screen.y));
  ratio.pop_back();
  const auto found = std::ranges::find(aspectRatios, ratio);
  return found == aspectRatios.end() ? -1 : static_cast<int>(found - aspectRatios.begin());
}

}  // namespace lantern
