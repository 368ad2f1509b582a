// The popup between a tap on the map and the fight. A player who owns powerups passes through the
// powerup store on the way.
#pragma once

#include "engine/object.h"
#include "frontend/back_button.h"
#include "level/level_names.h"

namespace lantern {

class qztScreenFader;
class UIPanelSlide;

// Answers to the screen choice that its object is named after.
class WVKSLevelStart final : public Component, public IBackButton {
 public:
  static bool& IsOpen();

  void ShowScene(eWVKLevelNames screen);
  void CloseLevelSelect(int auto_open = -1);
  void OnSceneHidden();
  void SlidingWindowClosed();
  void ShowMagicEquipSscreen();
  void ShowArmourEquipSscreen();
  // Begins the level.
  void onTargetDestinationReached();

  void RegisterBackButton() override;
  void UnregisterBackButton() override;
  void BackButtonResponse() override;

  void Start() override;
  void OnDestroy() override;

  // The popup's cue to fill its parchment and slide it in.
  Event<> onShown;

  Handle<Object> weapon_select;
  Handle<UIPanelSlide> parchment_animator;
  Handle<qztScreenFader> fader;
  eWVKLevelNames level_to_load = eWVKLevelNames::_3_GameScene;
  eBackButtonFocus Focus = eBackButtonFocus::LevelStart;
};

}  // namespace lantern
