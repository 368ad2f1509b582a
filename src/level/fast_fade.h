// The quick blink that covers the change between the world map and its equipment screens, and the
// way out of the powerup store.
#pragma once

#include "engine/object.h"
#include "level/level_names.h"

namespace lantern {

class Image;

class UIFastFadeToScene final : public Component {
 public:
  static Handle<UIFastFadeToScene> Instance();

  void OnSceneSelect(eWVKLevelNames level);
  // Back to the map, or else on to the loading scene.
  void LeaveStore(bool _return);

  void Start() override;

  Handle<Image> image;
  // In opacity per second.
  float fade_speed = 3;

 private:
  enum class Direction { kCovering, kCovered, kClearing };

  void Update() override;
  void Cover();
  void SwapScreens();
  void SwitchOff();

  Direction direction = Direction::kClearing;
  eWVKLevelNames scene = eWVKLevelNames::_0_MenuScene;
  bool leave_store = false;
  bool return_to_map = false;
};

}  // namespace lantern
