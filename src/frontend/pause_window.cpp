/*
 * Stops game time while the pause popup is up, and starts it again when the popup closes, quits to
 * the map or is destroyed. Closing goes through the animator: CloseOptionsPanel clears "FadeIn",
 * and the message SlidingWindowClosed then ends the pause and destroys the object. Quitting
 * darkens the screen and loads another scene. OnDestroy stores the volumes.
 */
#include "frontend/pause_window.h"

#include "audio/audio_loader.h"

#include "engine/animator.h"
#include "engine/controls.h"
#include "engine/image.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "frontend/back_key.h"
#include "frontend/music_fades.h"
#include "level/level.h"
#include "progress/inventory.h"

namespace lantern {

Handle<WVKPauseWindow> WVKPauseWindow::SpawnInstance(bool /*pause*/) {
  return Instantiate("Prefabs/Pause").Get<WVKPauseWindow>();
}

void WVKPauseWindow::Start() {
  Time::SetScale(0);
  // BackButtonResponse compares this shared focus with Focus, so the window answers the back key
  // only while it holds the focus.
  BackButtonScanner::current_focus() = Focus;
  if (pause_quit_fader) pause_quit_fader->object().SetActive(false);
  RegisterBackButton();
  music_vol->SetValue(Inventory::BGVolume());
  sound_effects_vol->SetValue(Inventory::SFXVolume());
  if (Object* canvas = FindObject("PauseCanvas")) object().SetParent(canvas);
}

void WVKPauseWindow::OnDestroy() {
  // Opened just as the level is left, the window goes with the scene without ever being closed.
  Time::SetScale(1);
  WVKLevel::State().isPaused = false;
  // Before its first frame the sliders do not hold the saved volumes yet.
  if (!started()) return;
  // The sliders are read only here, so a new volume reaches the inventory when the window goes,
  // not while a slider is being moved.
  Inventory::BGVolume.Set(music_vol->value());
  Inventory::SFXVolume.Set(sound_effects_vol->value());
  Inventory::SaveInventory();
  UnregisterBackButton();
  BackButtonScanner::current_focus() = eBackButtonFocus::GamePlay;
}

void WVKPauseWindow::OnMessage(const Message& message) {
  if (message.name == "SlidingWindowOpened") SlidingWindowOpened();
  if (message.name == "SlidingWindowClosed") SlidingWindowClosed();
}

void WVKPauseWindow::CloseOptionsPanel() {
  // Until the closing animation ends, a second press of the back key must not start the close
  // again.
  canclose = false;
  BackButtonScanner::current_focus() = eBackButtonFocus::NONE;
  WVKAudioLoader::Instance()->Play(close_clip, 0);
  animator->SetBool("FadeIn", false);
}

void WVKPauseWindow::SlidingWindowClosed() {
  Time::SetScale(1);
  WVKLevel::State().isPaused = false;
  BackButtonScanner::current_focus() = eBackButtonFocus::GamePlay;
  animator->object().SetActive(false);
  object().Destroy();
}

void WVKPauseWindow::OnQuitToMap() {
  // The fade in QuitToMap advances by Time::Delta(), which stands still at scale 0, so time has to
  // run before the routine starts.
  Time::SetScale(1);
  WVKLevel::State().isPaused = false;
  BackButtonScanner::current_focus() = eBackButtonFocus::NONE;
  WVKAudioLoader::Instance()->Play(quit_to_map_sound, 0);
  StartRoutine(QuitToMap());
}

Routine WVKPauseWindow::QuitToMap() {
  if (pause_quit_fader) pause_quit_fader->object().SetActive(true);
  // Without a fader the scene loads at once. With a clear one and a fade_time of 1.2 the wait is
  // about 0.83 seconds.
  while (pause_quit_fader && pause_quit_fader->alpha() < 1) {
    pause_quit_fader->SetAlpha(
        MoveTowards(pause_quit_fader->alpha(), 1, Time::Delta() * fade_time));
    co_await NextFrame();
  }
  LoadScene(SceneName(eWVKLevelNames::_2_LoadScene));
}

Routine WVKPauseWindow::FadeAudio() { return FadeMusicOut(fade_time); }

Routine WVKPauseWindow::WaitForFadeEffectToBeDone(bool force) { return WaitForMusicToFade(force); }

Routine WVKPauseWindow::RestoreSettingsSceneView() { return FadeMusicBackIn(fade_time); }

void WVKPauseWindow::RegisterBackButton() { ListenForBackKey(*this); }

void WVKPauseWindow::UnregisterBackButton() { IgnoreBackKey(*this); }

void WVKPauseWindow::BackButtonResponse() {
  // canclose turns true only when the panel has finished opening, so a press during the opening
  // animation does nothing.
  if (Focus == BackButtonScanner::current_focus() && canclose) CloseOptionsPanel();
}

}  // namespace lantern
