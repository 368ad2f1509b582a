/*
 * Carries the options popup from its creation to its end. Start fills the sliders from the saved
 * volumes and takes the back key; closing starts an animation, whose final message destroys the
 * window, and OnDestroy then saves the volumes and returns the focus. The film and the language
 * screen both begin with the fader, which is kept switched off between uses. The film's routine
 * also borrows the master volume, and volume_before_film_ remembers what must be given back.
 */
#include "frontend/options_window.h"

#include "audio/audio_loader.h"
#include "audio/audio_manager.h"
#include "core/version.h"
#include "engine/animator.h"
#include "engine/controls.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "frontend/back_key.h"
#include "frontend/intro_film.h"
#include "frontend/modal_background.h"
#include "frontend/screen_fader.h"
#include "progress/inventory.h"
#include "text/localise.h"

namespace lantern {

void WVKSettingsWindow::ButtonLayout::DoLayout() const {
  button_obj->SetActive(true);
  button_obj->anchored_position = {0, y};
}

void WVKSettingsWindow::ButtonLayoutArray::DoLayout() const {
  for (const ButtonLayout& button : Buttons) button.DoLayout();
  // Comes after the buttons, so an object in both lists ends up hidden.
  for (const Handle<Object>& excluded : exclusions) excluded->SetActive(false);
}

Handle<WVKSettingsWindow> WVKSettingsWindow::SpawnInstance() {
  return Instantiate("Prefabs/Options").Get<WVKSettingsWindow>();
}

void WVKSettingsWindow::Start() {
  // Must be noted before RegisterBackButton overwrites the focus.
  PreviousFocus = BackButtonScanner::current_focus();
  if (version) version->text = " v " + TrackedBundleVersion::Current.ToString();
  if (fader) {
    // Once the picture is clear again the fader switches itself off, so whoever fades out has to
    // activate it first.
    fader->onFadedIn.Add(this, &WVKSettingsWindow::DisableFader);
    DisableFader();
  }
  RegisterBackButton();
  music_vol->SetValue(Inventory::BGVolume());
  sound_effects_vol->SetValue(Inventory::SFXVolume());
  if (Object* popups = FindObject("PreGamePopups")) object().SetParent(popups);
}

void WVKSettingsWindow::OnDestroy() {
  // Before its first frame the sliders do not hold the saved volumes yet.
  if (!started()) return;
  // A value is left here only if the window goes in the middle of the film; without this the game
  // would stay quiet.
  if (volume_before_film_) SetMasterVolume(*volume_before_film_);
  Inventory::BGVolume.Set(music_vol->value());
  Inventory::SFXVolume.Set(sound_effects_vol->value());
  Inventory::SaveInventory();
  UnregisterBackButton();
  BackButtonScanner::current_focus() = PreviousFocus;
}

void WVKSettingsWindow::OnMessage(const Message& message) {
  if (message.name == "SlidingWindowClosed") SlidingWindowClosed();
}

void WVKSettingsWindow::LoadOptionsPanel() {
  animator->SetBool("Open", true);
  WVKModalBackground::EnableModal();
}

void WVKSettingsWindow::CloseOptionsPanel() {
  WVKAudioLoader::Instance()->Play(close_clip, 0);
  animator->SetBool("Open", false);
  // Undoes the EnableModal of LoadOptionsPanel, so each opening should be closed once.
  WVKModalBackground::DisableModal();
}

void WVKSettingsWindow::SlidingWindowClosed() {
  Time::SetScale(1);
  if (return_to_menu) {
    LoadScene(SceneName(eWVKLevelNames::_1_WorldMap));
    WVKModalBackground::DisableModal();
  }
  animator->object().SetActive(false);
  // Leads to OnDestroy, where the volumes are stored.
  object().Destroy();
}

// The change is heard at once but saved only when the window goes.
void WVKSettingsWindow::OnBGVolumeChanged() {
  WVKAudioManager::SetVolume(eWVKAudioChannels::Ambient, music_vol->value());
}

// One slider sets two channels, so explosions and hits stay equally loud.
void WVKSettingsWindow::OnSFXVolumeChanged() {
  WVKAudioManager::SetVolume(eWVKAudioChannels::Explosions, sound_effects_vol->value());
  WVKAudioManager::SetVolume(eWVKAudioChannels::Hits, sound_effects_vol->value());
}

void WVKSettingsWindow::LoadLanguageSelectScene() {
  fader->object().SetActive(true);
  fader->FadeOut();
  // Gives the fade a second before the scene changes.
  After(*this, 1, [this] { LoadLanguageSelectSceneDelayed(); });
}

void WVKSettingsWindow::LoadLanguageSelectSceneDelayed() {
  LoadScene(SceneName(language_select_scene));
}

void WVKSettingsWindow::ShowIntroMovie() {
  fader->object().SetActive(true);
  // Clearing first means that a second press does not add the handler twice and start two films.
  fader->onFadedOut.Clear();
  fader->onFadedOut.Add(this, &WVKSettingsWindow::ShowSettingsVideo);
  fader->FadeOut();
}

void WVKSettingsWindow::ShowSettingsVideo() {
  // Left in place, the handler would start the film again on the way to the language screen.
  if (fader) fader->onFadedOut.Remove(this, &WVKSettingsWindow::ShowSettingsVideo);
  StartRoutine(JustShowtheVideo());
}

Routine WVKSettingsWindow::JustShowtheVideo() {
  constexpr float kFadeRate = 1.2f;
  // If an earlier run still owes a volume, that one is kept, since the master may be partly faded
  // by now and would be a wrong value to return to.
  const float full_volume = volume_before_film_.value_or(MasterVolume());
  volume_before_film_ = full_volume;

  for (float v = WVKAudioManager::GetVolume(eWVKAudioChannels::Ambient); v > 0;) {
    v = MoveTowards(v, 0, Time::Delta() * kFadeRate * Time::kFramesPerSecond);
    SetMasterVolume(v);
    co_await EndOfFrame();
  }
  // PlayIntroFilm puts back the master volume that it found, which after the fade above is 0.
  // Raising it again is therefore left to the loop below.
  Routine film = PlayIntroFilm(FilmSkip::kByTouch);
  co_await film;
  co_await Seconds(0.05f);

  if (fader) fader->FadeIn();
  for (float v = 0; v < full_volume;) {
    // At 1.2 a second, a full volume of 1 is back after about 0.83 seconds.
    v = MoveTowards(v, full_volume, Time::Delta() * kFadeRate);
    SetMasterVolume(v);
    co_await NextFrame();
  }
  // Nothing is owed any more, so OnDestroy will leave the master volume alone.
  volume_before_film_.reset();
}

void WVKSettingsWindow::DisableFader() { fader->object().SetActive(false); }

void WVKSettingsWindow::AvoidRepeatedPress(Object& pressed) {
  if (Button* button = pressed.Get<Button>()) StartRoutine(_denyRepeatedPress(button));
}

Routine WVKSettingsWindow::_denyRepeatedPress(Handle<Button> button) {
  button->interactable = false;
  co_await Seconds(0.25f);
  // The button may have been destroyed during the wait.
  if (button) button->interactable = true;
}

void WVKSettingsWindow::OnGooglePlayReady(bool ready) {
  current_layout = ready ? eOptionsLayoutMode::Layout5 : eOptionsLayoutMode::Layout4;
  login_text->SetText(ready);
  LayoutButtons();
}

void WVKSettingsWindow::LayoutButtons() {
  // The mode's value is the index, so the arrangements must follow the order of the enum; at()
  // throws if one is missing.
  button_positions.at(static_cast<std::size_t>(current_layout)).DoLayout();
}

void WVKSettingsWindow::RegisterBackButton() {
  BackButtonScanner::current_focus() = Focus;
  ListenForBackKey(*this);
}

// Leaves the focus as it is; OnDestroy restores the earlier one.
void WVKSettingsWindow::UnregisterBackButton() { IgnoreBackKey(*this); }

void WVKSettingsWindow::BackButtonResponse() {
  if (Focus != BackButtonScanner::current_focus()) return;
  CloseOptionsPanel();
  // The window lives on until its closing animation ends, and a second press in that time would
  // lower the popup count again.
  UnregisterBackButton();
}

}  // namespace lantern
