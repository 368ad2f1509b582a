// The scrolling map of levels. It shares the menu scene with the title, and shows or hides itself
// as screens are chosen through the event hub. It remembers where it was scrolled to.
#pragma once

#include <string>

#include "engine/audio.h"
#include "engine/object.h"
#include "frontend/back_button.h"
#include "level/level_names.h"

namespace lantern {

class ScrollView;
class WVKSLevelStart;

class WMap : public Component, public IBackButton {
 public:
  // On a tall screen the map moves its two corner buttons there, and shrinks the level-start popup.
  static constexpr float kTallBackButtonX = 264;
  static constexpr float kTallWeaponsButtonX = -257;
  static constexpr float kTallPopupScale = 0.8f;

  // In the content's own units.
  static float& scroll_pos_y();
  // The level that the level-start popup is about to begin, or -1.
  static int& auto_open_map();
  static bool& auto_open_equipment();

  // What the map multiplies its content's scale by, to suit the shape of the screen.
  static Vec3 ContentScale();

  void ShowScene(eWVKLevelNames levelname);
  virtual void OpenLocation(int level);
  void ShowTavern(int level);
  // Ignored while a popup is open.
  void ShowMainMenu();
  void ShowMagicEquipSscreen();
  void ShowArmourEquipSscreen();
  void TestForAutoEquipmentScreen();
  void PlayMapTune();
  void ShowMapNode(int node);
  void OnScrollPositionChanged(Vec2 value);
  void ShowUnlockedIcons();

  void RegisterBackButton() override;
  void UnregisterBackButton() override;
  void BackButtonResponse() override {}

  void Start() override;
  void OnDestroy() override;
  void OnMessage(const Message& message) override;

  Event<float> OnPositionChanged;

  Handle<Object> map_content;
  Handle<Object> button_back;
  Handle<Object> button_weapons;
  AudioClip bg_track;
  Handle<WVKSLevelStart> level_start;
  Handle<ScrollView> scroll_rect;
  // Both may be empty.
  Handle<Object> new_weapon_icon;
  Handle<Object> new_weapon_icon_alt;
  std::string unlocked_level_audio = "UNLOCKEDLEVEL";

 private:
  void FitTallScreen();
};

}  // namespace lantern
