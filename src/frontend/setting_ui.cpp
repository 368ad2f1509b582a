/*
 * Ties the music and sound toggles to the stored preferences, and the rate button to the store
 * page. OnEnable copies the stored values into the toggles whenever the screen is enabled, and
 * Start connects the listeners through which a flipped toggle is stored and applied.
 */
#include "frontend/setting_ui.h"

#include "audio/sound_manager.h"
#include "core/button_listeners.h"
#include "engine/controls.h"
#include "engine/platform.h"
#include "engine/settings.h"
#include "frontend/toggle_controller.h"
#include "progress/player_data_prefs.h"

namespace lantern {
namespace {

std::string StoreHost() { return Settings::Get("store_page.host"); }

std::string ApplicationId() {
  return Settings::Get("store_page.application_id", "com.corvale.fablemix.hero");
}

}  // namespace

// OnEnable hides the rate button when this is false, because RateClick would have no host to put
// in front of its path.
bool SettingUI::HasStorePage() { return !StoreHost().empty(); }

void SettingUI::OnEnable() {
  musicToggle->SetIsOn(PlayerDataPrefs::MUSIC_ON() == 1);
  soundToggle->SetIsOn(PlayerDataPrefs::SOUND_ON() == 1);
  rateButton->object().SetActive(HasStorePage());
}

void SettingUI::Start() {
  musicToggle->Init([this](bool on) { OnOffMusic(on); });
  soundToggle->Init([this](bool on) { OnOffSound(on); });
  ButtonCallBack::AddListener(*rateButton, [this] { RateClick(); });
}

void SettingUI::OnOffMusic(bool isOn) {
  PlayerDataPrefs::MUSIC_ON.Set(isOn ? 1 : 0);
  // The volume is taken from the preference just written, so the stored value, 1 or 0, is also the
  // volume that applies.
  SoundManager::SetGlobalMusicVolume(static_cast<float>(PlayerDataPrefs::MUSIC_ON()));
}

void SettingUI::OnOffSound(bool isOn) {
  PlayerDataPrefs::SOUND_ON.Set(isOn ? 1 : 0);
  SoundManager::SetGlobalSoundsVolume(static_cast<float>(PlayerDataPrefs::SOUND_ON()));
}

void SettingUI::RateClick() {
  CurrentPlatform().device->OpenUrl(StoreHost() + "/store/apps/details?id=" + ApplicationId());
}

}  // namespace lantern
