// The pause popup of a world-map level. Game time stands still while it is open. It leads back to
// the fight or out to the map, and stores the two volumes when it goes.
#pragma once

#include <string>

#include "engine/object.h"
#include "frontend/back_button.h"

namespace lantern {

class Animator;
class Image;
class Slider;

class WVKPauseWindow final : public Component, public IBackButton {
 public:
  // The window moves under the scene's "PauseCanvas" when it starts.
  static Handle<WVKPauseWindow> SpawnInstance(bool pause = true);

  // The panel's animation sends these two as messages, when it has opened and when it has closed.
  void SlidingWindowOpened() { canclose = true; }
  void SlidingWindowClosed();

  void CloseOptionsPanel();
  void OnQuitToMap();

  Routine QuitToMap();
  Routine FadeAudio();
  Routine WaitForFadeEffectToBeDone(bool force);
  Routine RestoreSettingsSceneView();

  void RegisterBackButton() override;
  void UnregisterBackButton() override;
  void BackButtonResponse() override;

  void Start() override;
  void OnDestroy() override;
  void OnMessage(const Message& message) override;

  // Has the bool parameter "FadeIn".
  Handle<Animator> animator;
  Handle<Slider> music_vol;
  Handle<Slider> sound_effects_vol;
  Handle<Image> pause_quit_fader;
  std::string quit_to_map_sound = "QUITFROMPAUSE";
  // Per second, for the screen and for the music.
  float fade_time = 1.2f;
  bool canclose = false;
  std::string close_clip = "QUIT";
  eBackButtonFocus Focus = eBackButtonFocus::Paused;
};

}  // namespace lantern
