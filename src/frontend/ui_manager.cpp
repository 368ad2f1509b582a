/*
 * Keeps one panel of the table uis visible at a time, and moves earned gold into storage through a
 * counting animation. Switching goes through ChangScreen, which first undoes what the old screen
 * left behind, such as the pause or the pointer, then shows the new panel and its corner buttons.
 * OpenSetting and BackToLastScreen rely on currentScreen and lastScreen, which it maintains.
 * AddCoinAnim, PayOneCoin and EndCountUp share one timer and one debt, and the display follows the
 * stored gold through UpdateCoin.
 */
#include "frontend/ui_manager.h"

#include <array>
#include <utility>

#include "audio/sound_manager.h"
#include "battle/hero.h"
#include "core/button_listeners.h"
#include "core/saturate.h"
#include "core/time_helper.h"
#include "engine/animator.h"
#include "engine/controls.h"
#include "engine/text.h"
#include "engine/time.h"
#include "frontend/main_menu_ui.h"
#include "level/level.h"
#include "progress/player_data_prefs.h"
#include "services/ads_manager.h"

namespace lantern {
namespace {

constexpr float kSecondsPerCoin = 0.005f;

}  // namespace

const char* NameOf(GameScreen screen) {
  // The names stand in the order of the enumerators, so a new GameScreen needs its name at the
  // same position. A value past the end makes at() throw.
  static constexpr std::array kNames = {"None",     "MainMenu",       "Game",
                                        "LevelWin", "LevelLose",      "ChangeCharacter",
                                        "Setting",  "OfflineEarning", "RemoveAds"};
  return kNames.at(static_cast<std::size_t>(screen));
}

void UIManager::Start() {
  uis = {{GameScreen::MainMenu, mainMenuUI},
         {GameScreen::Game, gameUI},
         {GameScreen::LevelWin, levelWinUI},
         {GameScreen::LevelLose, levelLoseUI},
         {GameScreen::ChangeCharacter, changeCharacterUI},
         {GameScreen::Setting, settingUI},
         {GameScreen::OfflineEarning, offlineEarningUI},
         {GameScreen::RemoveAds, removeAdsUI}};
  ShowBlockUI(false, false);
  blockNoMask->SetActive(false);
  ChangScreen(GameScreen::MainMenu);

  if (plays_music) SoundManager::PlaySound(SoundName::Background);
  SoundManager::SetGlobalSoundsVolume(static_cast<float>(PlayerDataPrefs::SOUND_ON()));
  SoundManager::SetGlobalMusicVolume(static_cast<float>(PlayerDataPrefs::MUSIC_ON()));

  UpdateCoin(PlayerDataPrefs::CURRENT_GOLD());
  PlayerDataPrefs::onGoldSet().Add(this, &UIManager::UpdateCoin);
  AdsManager::Instance()->LoadBannerAds();
  ButtonCallBack::AddListener(*settingBtn, [this] { OpenSetting(); });
  ButtonCallBack::AddListener(*backBtn, [this] { BackToLastScreen(); });
}

void UIManager::OnDestroy() { EndCountUp(); }

void UIManager::OnApplicationPause(bool paused) {
  // The application may never come back.
  if (paused) EndCountUp();
}

void UIManager::ChangScreen(GameScreen type) {
  if (type == currentScreen) return;
  // A fight can still end in the frames after the settings have opened over it, so time is given
  // back whichever screen comes next.
  if (currentScreen == GameScreen::Setting && lastScreen == GameScreen::Game) ResumeFight();
  // A pointer left over from the old screen would block the new one.
  if (hand && hand->active_self()) ShowBlockUI(false, false);
  // A tutorial step can begin under the settings, and its block would cover their way back.
  if (showingBlock) topBoardBlock->SetActive(type != GameScreen::Setting);

  for (const auto& [screen, panel] : uis) {
    if (screen != type) {
      panel->SetActive(false);
      continue;
    }
    // Only a screen found in uis becomes current. A type without an entry, such as None, hides all
    // panels and leaves currentScreen and lastScreen as they were.
    lastScreen = std::exchange(currentScreen, type);
    panel->SetActive(true);
    ShowCorners(type);
    if (type == GameScreen::MainMenu) PointAtNextPurchase();
  }
}

void UIManager::ShowCorners(GameScreen type) {
  const bool leads_back = type == GameScreen::ChangeCharacter || type == GameScreen::Setting ||
                          type == GameScreen::RemoveAds;
  backBtn->object().SetActive(leads_back);
  settingBtn->object().SetActive(!leads_back && type != GameScreen::OfflineEarning);
  coinObj->SetActive(type != GameScreen::RemoveAds);
}

void UIManager::BackToLastScreen() {
  if (currentScreen == GameScreen::ChangeCharacter) {
    WVKCharacterHero::Instance()->char_base->PlayAnimation("Entrance", -1);
  }
  // Settings opened over a fight lead back to Game; from ChangeCharacter or RemoveAds the way back
  // is the main menu, whatever came before.
  ChangScreen(currentScreen == GameScreen::Setting ? lastScreen : GameScreen::MainMenu);
}

void UIManager::OpenSetting() {
  // The pause depends on the screen being left, so it is decided before ChangScreen overwrites
  // currentScreen.
  if (currentScreen == GameScreen::Game) {
    Time::SetScale(0);
    WVKLevel::State().isPaused = true;
  }
  ChangScreen(GameScreen::Setting);
}

void UIManager::ResumeFight() {
  Time::SetScale(1);
  WVKLevel::State().isPaused = false;
}

void UIManager::ForceRefreshMainMenu() {
  if (mainMenuUI && mainMenuUI->active_self()) {
    mainMenuUI->Get<UIMainMenu>()->RefreshMainMenu(false);
  }
}

void UIManager::UpdateCoin(int value) {
  if (coinText) coinText->text = std::to_string(value);
}

void UIManager::AddCoinAnim(int value) {
  // A count-up already running takes the new coins along: 30 still owed plus 20 more makes 50 on
  // the same timer. The sum saturates and does not overflow.
  if (value > 0) unpaid_coins_ = SaturatingAdd(unpaid_coins_, value);
  if (timerID != -1) return;
  coinAnim->SetBool("Counting", true);
  timerID = TimeHelper::SetRepeatTimer([this] { PayOneCoin(); }, kSecondsPerCoin);
}

void UIManager::PayOneCoin() {
  // The end is noticed one tick late: for 3 coins, three ticks pay and the fourth stops the timer.
  if (unpaid_coins_ == 0) {
    EndCountUp();
    return;
  }
  --unpaid_coins_;
  PlayerDataPrefs::CURRENT_GOLD.Add(1);
}

// Pays the rest in one sum, so 100 coins interrupted after 40 still bring the other 60. The timer
// number is reset here, which makes a second call do nothing.
void UIManager::EndCountUp() {
  if (timerID == -1) return;
  TimeHelper::KillTimer(std::exchange(timerID, -1));
  if (coinAnim) coinAnim->SetBool("Counting", false);
  if (unpaid_coins_ > 0) PlayerDataPrefs::CURRENT_GOLD.Add(std::exchange(unpaid_coins_, 0));
}

}  // namespace lantern
