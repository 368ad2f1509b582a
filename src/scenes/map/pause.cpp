// The pause window of a world-map level.

#include "audio/audio_manager.h"
#include "engine/animator.h"
#include "engine/scene.h"
#include "frontend/pause_window.h"
#include "scenes/map/furniture.h"

namespace lantern {
namespace {

// Builds the pause window and registers it as a template. The close and resume buttons share one
// method, while the quit button calls OnQuitToMap. A sheet that starts transparent is handed over
// as the fader for quitting.
void BuildPause(Object& root) {
  root.Stretch();
  auto& window = root.Add<WVKPauseWindow>();
  window.animator = root.Add<Animator>("pause_window");
  // Runs the window's animation on real time, so that a stopped game clock cannot freeze it.
  window.animator->real_time = true;

  Dim(root);
  Object& panel = SlidingParchment(root, {900, 950}, "game_paused_title");
  CloseButton(panel).onClick.Add(&window, &WVKPauseWindow::CloseOptionsPanel);
  window.music_vol = VolumeRow(panel, "MusicSlider", "icons/music", "game_paused_music", 205);
  // The slider acts on the Ambient channel at once, the channel on which the menu scene plays its
  // title tune too.
  window.music_vol->onValueChanged.Add(&window, [](float volume) {
    WVKAudioManager::SetVolume(eWVKAudioChannels::Ambient, volume);
  });
  window.sound_effects_vol =
      VolumeRow(panel, "SoundSlider", "icons/sound", "game_paused_sound_effects", 415);

  TranslatedButton(MainButton, panel, "ContinueButton", "game_paused_resume", Bottom(315))
      .onClick.Add(&window, &WVKPauseWindow::CloseOptionsPanel);
  TranslatedIconButton(panel, "QuitButton", "icons/map", "game_paused_exit",
                       Bottom(140).Sized(460, 120))
      .onClick.Add(&window, &WVKPauseWindow::OnQuitToMap);

  window.pause_quit_fader = Dim(root, 0);
  window.pause_quit_fader->object().name = "QuitFader";
}

const TemplateEntry kTemplate("Prefabs/Pause", BuildPause);

}  // namespace
}  // namespace lantern
