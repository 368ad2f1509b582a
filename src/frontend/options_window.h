// The options popup of the title menu: two volumes, the way to the language screen, and the intro
// film. It reads the volumes from the save document when it opens and stores them when it goes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "frontend/back_button.h"
#include "level/level_names.h"

namespace lantern {

class Animator;
class Button;
class Localise;
class qztScreenFader;
class Slider;
class Text;

class WVKSettingsWindow final : public Component, public IBackButton {
 public:
  // Without game services, signed out of them, and signed in.
  enum class eOptionsLayoutMode { Layout3, Layout4, Layout5 };

  struct ButtonLayout {
    void DoLayout() const;

    Handle<Object> button_obj;
    float y = 0;
  };

  struct ButtonLayoutArray {
    void DoLayout() const;

    std::vector<ButtonLayout> Buttons;
    std::vector<Handle<Object>> exclusions;
  };

  static Handle<WVKSettingsWindow> SpawnInstance();

  void LoadOptionsPanel();
  void CloseOptionsPanel();
  // The closing animation sends this as a message at its end.
  void SlidingWindowClosed();

  void OnBGVolumeChanged();
  void OnSFXVolumeChanged();

  void LoadLanguageSelectScene();
  void LoadLanguageSelectSceneDelayed();
  void ShowIntroMovie();
  void ShowIntroMovieAllowSkip() { ShowIntroMovie(); }
  void ShowSettingsVideo();
  void DisableFader();

  // Locks the object's button, if it has one, for a quarter of a second.
  void AvoidRepeatedPress(Object& pressed);
  void OnGooglePlayReady(bool ready);
  void LayoutButtons();

  void RegisterBackButton() override;
  void UnregisterBackButton() override;
  void BackButtonResponse() override;

  void Start() override;
  void OnDestroy() override;
  void OnMessage(const Message& message) override;

  Handle<Text> version;
  // Has the bool parameter "Open".
  Handle<Animator> animator;
  Handle<Slider> music_vol;
  Handle<Slider> sound_effects_vol;
  Handle<qztScreenFader> fader;
  eWVKLevelNames language_select_scene = eWVKLevelNames::_5_ChooseLanguage;
  Handle<Localise> login_text;
  // One arrangement for each eOptionsLayoutMode.
  std::vector<ButtonLayoutArray> button_positions;
  bool return_to_menu = false;
  eOptionsLayoutMode current_layout = eOptionsLayoutMode::Layout3;
  std::string close_clip = "QUIT";
  eBackButtonFocus PreviousFocus = eBackButtonFocus::NONE;
  eBackButtonFocus Focus = eBackButtonFocus::OptionsMenu;

 private:
  Routine JustShowtheVideo();
  Routine _denyRepeatedPress(Handle<Button> button);

  // The master volume is owed back to the game while the film has it turned down.
  std::optional<float> volume_before_film_;
};

}  // namespace lantern
