/*
 * Sets up the title screen, shows or hides it as scenes are chosen, and carries a press of the
 * start button through to the next screen. LoadLevel starts the fade-out and hangs ContinueToScene
 * on its end; that runs ActuallyLoadTheLevel, which waits for the music and then either loads a
 * scene or announces a screen through WVKEvents. The load_main_menu flag in the level state tells
 * Start whether to show this panel, and ShowScene and LoadLevel clear it.
 */
#include "frontend/title_menu.h"

#include "audio/audio_loader.h"
#include "audio/audio_manager.h"
#include "core/cml.h"
#include "core/utils.h"
#include "engine/run_state.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "frontend/back_key.h"
#include "frontend/intro_film.h"
#include "frontend/modal_background.h"
#include "frontend/music_fades.h"
#include "frontend/options_window.h"
#include "frontend/screen_fader.h"
#include "level/level.h"
#include "level/level_loader.h"
#include "progress/inventory.h"

namespace lantern {
namespace {

struct DeveloperFlag {
  bool on = false;
};

bool IsNewPlayer() { return Inventory::StagesUnlocked() == 0; }

}  // namespace

bool& MainMenu::developer_mode() { return RunState<DeveloperFlag>().on; }

std::unique_ptr<QZT::CML> MainMenu::_inv() {
  auto document = std::make_unique<QZT::CML>();
  document->Load(Inventory::inventory_filename);
  // A document with one entry or none counts as empty: the default file is generated and loaded in
  // its place, so the caller gets that content.
  if (document->Count() <= 1) {
    Inventory::GenerateDefaultFile();
    document->Load(Inventory::inventory_filename);
  }
  return document;
}

void MainMenu::Start() {
  WVKLevel::Fields& level = WVKLevel::State();
  developer_mode() = DeveloperMode;
  developerMenu->SetActive(DeveloperMode);
  if (level.load_main_menu) {
    object().SetAsLastSibling();
    BackButtonScanner::current_focus() = eBackButtonFocus::MainMenu;
  }

  // BGVolume() is read just below, so the settings have to be loaded first when no volume is
  // stored yet.
  if (Inventory::Value("Settings", "BGVol").empty()) Inventory::LoadInventory(true);
  if (background_tune) {
    WVKAudioManager::PlayAudio(eWVKAudioChannels::Ambient, background_tune, Inventory::BGVolume(),
                               -1, false);
  }

  WVKEvents::Instance()->onSelectScene.Add(this, &MainMenu::ShowScene);
  SetMapTo(0);
  // The exchange clears the request as it reads it, so one request opens the options once and not
  // again on a later start of this scene.
  if (std::exchange(level.auto_open_options, false))
    After(*this, 0.5f, [this] { LoadOptionsPanel(); });
  RegisterBackButton();
  object().SetActive(level.load_main_menu);
  if (UIUtilities::CheckIphoneX()) menuObject->scale *= kTallScreenScale;
}

void MainMenu::ShowScene(eWVKLevelNames levelname) {
  object().SetActive(levelname == eWVKLevelNames::_0_MenuScene);
  if (object().name != SceneName(levelname)) return;
  WVKLevel::State().load_main_menu = false;
  BackButtonScanner::current_focus() = Focus;
  RegisterBackButton();
  object().SetAsLastSibling();
  fader->FadeIn();
}

void MainMenu::LoadLevel() {
  UnregisterBackButton();
  WVKLevel::State().load_main_menu = false;
  // Clearing first keeps ContinueToScene from being listed twice after a second press, which would
  // start two loading routines.
  fader->onFadedOut.Clear();
  fader->onFadedOut.Add(this, &MainMenu::ContinueToScene);
  fader->FadeOut();
  if (IsNewPlayer()) StartRoutine(FadeAudio());
  WVKAudioLoader::Instance()->Play(start_button_sound, 0);
}

void MainMenu::ContinueToScene() { StartRoutine(ActuallyLoadTheLevel()); }

Routine MainMenu::ActuallyLoadTheLevel() {
  Routine music_fade = WaitForFadeEffectToBeDone(false);
  co_await music_fade;

  if (IsNewPlayer()) {
    const AudioClip start_sound = WVKAudioLoader::Instance()->GetSelectedTrack(start_button_sound);
    // The wait is counted from the end of the music fade: with a 2-second clip and the clock at
    // 10, frames pass until 12. Without a clip the deadline is already reached and the film
    // follows at once.
    const double deadline = Time::Now() + (start_sound ? start_sound.length() : 0);
    while (Time::Now() < deadline) co_await NextFrame();
    Routine film = PlayIntroFilm(FilmSkip::kNever);
    co_await film;
    co_await Seconds(0.05f);
  }

  UnregisterBackButton();
  if (IsNewPlayer()) {
    WVKLevelLoader::level_to_load() = eWVKLevelNames::_3_GameScene;
    LoadScene(SceneName(eWVKLevelNames::_2_LoadScene));
  } else {
    BackButtonScanner::current_focus() = eBackButtonFocus::Map;
    WVKEvents::OnSelectScene(alt_levl_to_load);
  }
  WVKModalBackground::DisableModal();
}

Routine MainMenu::FadeAudio() { return FadeMusicOut(fade_time); }

Routine MainMenu::WaitForFadeEffectToBeDone(bool force) { return WaitForMusicToFade(force); }

Routine MainMenu::RestoreSettingsSceneView() {
  fader->FadeIn();
  return FadeMusicBackIn(fade_time);
}

void MainMenu::LoadOptionsPanel() {
  const Handle<WVKSettingsWindow> window = WVKSettingsWindow::SpawnInstance();
  window->object().SetParent(&object(), Keep::kLocalPlace);
  window->LoadOptionsPanel();
  // Later siblings are drawn on top, so the fader must be last again, or the new window would stay
  // visible through a fade.
  fader->object().SetAsLastSibling();
}

void MainMenu::ShowCredits() { CreditsScreen.Instantiate(object().parent()); }

void MainMenu::EnterDeveloperMenu() { LoadScene(kDeveloperScene); }

void MainMenu::SetMapTo(int map) { WVKLevel::SetSelectedMap(map); }

void MainMenu::RegisterBackButton() { ListenForBackKey(*this); }

void MainMenu::UnregisterBackButton() { IgnoreBackKey(*this); }

void MainMenu::BackButtonResponse() {
  if (Focus == BackButtonScanner::current_focus()) World::Current().RequestQuit();
}

void UIArmoryEntrance::Start() { object().SetActive(Inventory::ShowArmoury()); }

}  // namespace lantern
