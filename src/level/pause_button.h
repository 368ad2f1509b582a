// Opens the pause window over a level of the world map, when it is touched and when the application
// leaves.
#pragma once

#include "engine/component.h"
#include "frontend/back_button.h"

namespace lantern {

class Button;

class PauseButton final : public Component {
 public:
  // The one that started last; empty in a scene without one.
  static Handle<PauseButton> Instance();
  static bool& force_visible();

  void Start() override;
  void OnApplicationPause(bool /*paused*/) override { OnPause(); }
  void OnPause();

  Handle<Button> button;
  eBackButtonFocus Focus = eBackButtonFocus::GamePlay;

 private:
  void Update() override;
};

}  // namespace lantern
