// The title menu, the first panel of the menu scene. Its start button takes a new player through
// the intro film straight into the first fight, and everybody else to the map.
#pragma once

#include <memory>
#include <string>

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "frontend/back_button.h"
#include "level/level_names.h"

namespace lantern {

namespace QZT {
class CML;
}
class qztScreenFader;

class MainMenu final : public Component, public IBackButton {
 public:
  static constexpr float kTallScreenScale = 0.85f;
  static constexpr std::string_view kDeveloperScene = "InGameDBFetching";

  static bool& developer_mode();
  // A copy of the stored save document, apart from the one that the game works on.
  static std::unique_ptr<QZT::CML> _inv();

  void ShowScene(eWVKLevelNames levelname);
  void LoadLevel();
  void ContinueToScene();
  void LoadOptionsPanel();
  void ShowCredits();
  void EnterDeveloperMenu();
  void SetMapTo(int map);

  Routine ActuallyLoadTheLevel();
  Routine FadeAudio();
  Routine WaitForFadeEffectToBeDone(bool force);
  Routine RestoreSettingsSceneView();

  void RegisterBackButton() override;
  void UnregisterBackButton() override;
  void BackButtonResponse() override;

  void Start() override;

  AudioClip background_tune;
  Handle<Object> menuObject;
  Template CreditsScreen;
  // The screen that a returning player goes to.
  eWVKLevelNames alt_levl_to_load = eWVKLevelNames::_1_WorldMap;
  Handle<qztScreenFader> fader;
  std::string start_button_sound = "GOTOMAP";
  // Volume per second.
  float fade_time = 1.2f;
  Handle<Object> developerMenu;
  bool DeveloperMode = false;
  eBackButtonFocus Focus = eBackButtonFocus::MainMenu;
};

// The way into the armoury, which stays hidden until the save document allows it.
class UIArmoryEntrance final : public Component {
 public:
  void Start() override;
};

}  // namespace lantern
