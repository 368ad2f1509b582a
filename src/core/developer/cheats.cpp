/*
 * Counts taps on a button to open a window, whose handlers then write to the player's stored
 * progress, the shared player data and the level state. The number handlers parse their field
 * first and return before any effect if that fails. The two toggles act at once, and the one for
 * the interface has effect just while the game screen is current.
 */
#include "core/developer/cheats.h"

#include "audio/sound_manager.h"
#include "core/button_listeners.h"
#include "core/game_manager.h"
#include "core/saturate.h"
#include "core/strings.h"
#include "engine/log.h"
#include "engine/text_field.h"
#include "engine/time.h"
#include "frontend/ui_manager.h"
#include "level/level.h"
#include "progress/player_data_prefs.h"
#include "services/ads_manager.h"

namespace lantern {
namespace {

constexpr int kTapsToOpen = 5;

bool InFight() { return UIManager::Instance()->currentScreen == GameScreen::Game; }

}  // namespace

void CheatButton::Start() { cheatBtn->onClick.Add(this, &CheatButton::StartCheat); }

// The first tap starts a two-second spell in which Update looks at the count. The count outlives
// the spell, so slow taps add up as well; if the fifth comes after the spell has ended, it starts
// a new one and is still noticed.
void CheatButton::StartCheat() {
  ++count;
  if (isClicking) return;
  isClicking = true;
  time = 2;
}

void CheatButton::Update() {
  if (!isClicking) return;
  time -= Time::Delta();
  if (count >= kTapsToOpen) {
    count = 0;
    cheatPopup->SetActive(true);
  }
  if (time <= 0) isClicking = false;
}

void CheatPopup::OnEnable() {
  // The toggle says that advertisements are shown, the opposite of the stored flag.
  adsToggle->SetOn(!GameManager::Instance()->dataCreatePlayer.isRemoveAds);
  if (!InFight()) uiToggle->SetOn(true);
}

void CheatPopup::Start() {
  goBtn->onClick.Add(this, &CheatPopup::GoToLevel);
  goldBtn->onClick.Add(this, &CheatPopup::AddGold);
  testSegmentBtn->onClick.Add(this, &CheatPopup::SetSegmentID);
  // The others sound only when their entry is accepted.
  ButtonCallBack::AddListener(*closeBtn, [this] { Close(); });
  adsToggle->onValueChanged.Add(this, &CheatPopup::ShowAdvertisements);
  uiToggle->onValueChanged.Add(this, &CheatPopup::ShowInterface);
}

void CheatPopup::OnPropertiesSet() { closeBtn->object().SetActive(false); }

void CheatPopup::GoToLevel() {
  const std::optional<int> number = ParseInt(input->text);
  if (!number) return;
  Log::Info(std::to_string(*number));
  Close();
  SoundManager::PlaySound(SoundName::Click);
  // The stored level is one less than the entry: 12 is kept as 11. The saturating subtraction
  // keeps the lowest int from overflowing.
  PlayerDataPrefs::CURRENT_LEVEL.Set(SaturatingSubtract(*number, 1));
  WVKLevel::State().load_main_menu = true;
  LoadScene("_3_GameScene");
}

void CheatPopup::AddGold() {
  const std::optional<int> gold = ParseInt(goldInput->text);
  if (!gold) return;
  SoundManager::PlaySound(SoundName::Click);
  Log::Info(std::to_string(*gold));
  PlayerDataPrefs::CURRENT_GOLD.Add(*gold);
  Close();
}

// Leaves the window open, unlike the level and gold handlers.
void CheatPopup::SetSegmentID() {
  if (const std::optional<int> segment = ParseInt(testSegmentField->text)) {
    GameManager::Instance()->dataCreatePlayer.testSegmentId = *segment;
  }
}

void CheatPopup::Close() { object().SetActive(false); }

void CheatPopup::ShowAdvertisements(bool shown) {
  // The flag is turned round again here and saved before the banner is loaded or destroyed.
  GameManager::Instance()->dataCreatePlayer.isRemoveAds = !shown;
  GameManager::Instance()->SaveDataCreatePlayer();
  if (shown) {
    AdsManager::Instance()->LoadBannerAds();
  } else {
    AdsManager::Instance()->DestroyBannerAds();
  }
}

void CheatPopup::ShowInterface(bool shown) {
  // Outside a fight nothing is hidden: the toggle goes back to on, the state OnEnable also gives
  // it there.
  if (!InFight()) {
    uiToggle->SetOn(true);
    return;
  }
  const Handle<UIManager> screens = UIManager::Instance();
  screens->gameUI->SetActive(shown);
  screens->settingBtn->object().SetActive(shown);
  screens->coinObj->SetActive(shown);
}

}  // namespace lantern
