// The settings screen: music, sound, and a way to the game's page in the store.
#pragma once

#include "engine/component.h"

namespace lantern {

class Button;
class ToggleController;

class SettingUI final : public Component {
 public:
  // The setting "store_page.host" names the store, scheme included. Without it there is no page.
  static bool HasStorePage();

  void OnEnable() override;
  void Start() override;

  void OnOffMusic(bool isOn);
  void OnOffSound(bool isOn);
  void RateClick();

  Handle<ToggleController> musicToggle;
  Handle<ToggleController> soundToggle;
  Handle<Button> rateButton;
};

}  // namespace lantern
