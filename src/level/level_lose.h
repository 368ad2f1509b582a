// The screen after the hero has fallen: a revival for a video, or back to the menu on the same
// level.
#pragma once

#include "engine/component.h"

namespace lantern {

class Button;
class Text;

class UILevelLose final : public Component {
 public:
  void Awake() override;
  void OnEnable() override;

  void OnRevival();
  void OnContinue();

  Handle<Object> revivalObj;
  Handle<Text> levelText;
  Handle<Button> revialButton;
  Handle<Button> continueButton;

 private:
  void Revive();

  // Tells a new defeat from a return out of the settings, which must not renew the offer.
  bool hero_is_down_ = false;
};

}  // namespace lantern
