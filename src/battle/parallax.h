// Scrolls the layers of the background, each at its own pace, while the hero walks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace lantern {

class RawImage;
struct Texture;

struct ParalaxLayer {
  // The picture's name under "GafTextures/".
  std::string bytes;
  Handle<RawImage> img;
  // Widths of the picture a second, at full walking speed.
  float speed = 0;
};

class WVKParalaxController final : public Component {
 public:
  // How far the ground moved in the last frame; 0 when standing.
  static float& amount_moved();
  // Null when there is no such picture.
  static const Texture* LoadPNG(std::string_view texture_path);

  void Awake() override;
  void Start() override;

  void StartWalking();
  void StopWalking() { playing = false; }
  // 0 when standing, about 1 at full speed.
  float speed() const { return _speed; }

  // From back to front; the last is the ground.
  std::vector<ParalaxLayer> layers;
  float m_acceleration = 3.5f;
  bool IphoneXMode = false;

 private:
  void Update() override;

  bool playing = false;
  float _speed = 0;
};

}  // namespace lantern
