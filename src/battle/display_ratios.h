// Suits a perspective camera that looks at the interface to the shape of the screen, once. The
// game's own canvases fit themselves, and need none.
#pragma once

#include <string>
#include <vector>

#include "engine/object.h"

namespace lantern {

class Camera;

class DisplayRatios final : public Component {
 public:
  void Start() override;

  // The screen's place in `aspectRatios`, or -1.
  int CurrentAspect() const;

  // Four lists, one entry in each for every ratio.
  std::vector<std::string> aspectRatios = {"0.562", "0.563", "0.585", "0.640", "0.657",
                                           "0.666", "0.750", "0.625", "0.600"};
  std::vector<std::string> screenSizes = {"540x960",  "640x1136",  "600x1024",
                                          "768x1200", "1200x1824", "640x960",
                                          "768x1024", "800x1280",  "480x800"};
  std::vector<float> FOVs = {70, 70, 70, 70, 70, 64, 70, 70, 70};
  std::vector<float> camera_y_offset = std::vector<float>(9);

  // The one on this object unless set.
  Handle<Camera> camera;
  int aspect = -1;

 private:
  Routine AdjustNextFrame();
};

// Marks what a layout for other screen shapes would have to move.
class GameAssetScaler final : public Component {
 public:
  Handle<Camera> mainCamera;
  Handle<Object> background;
  Handle<Object> weaknesses;
  Handle<Object> objectives;
};

}  // namespace lantern
