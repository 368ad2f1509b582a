/*
 * Runs the defeat screen. A new defeat plays its sound, decides whether a revival is on offer and
 * reports the death; from there the player either revives into the same fight or reloads the game
 * scene with the main menu requested.
 */
#include "level/level_lose.h"

#include <fmt/core.h>

#include <utility>

#include "audio/sound_manager.h"
#include "core/button_listeners.h"
#include "core/events.h"
#include "core/saturate.h"
#include "engine/controls.h"
#include "engine/prefs.h"
#include "engine/text.h"
#include "frontend/modal_background.h"
#include "frontend/rewarded_video.h"
#include "frontend/ui_manager.h"
#include "level/level.h"
#include "progress/player_data_prefs.h"
#include "services/tracking.h"

namespace lantern {
namespace {

// Levels count from 0 but are shown from 1, so level 0 reads "LEVEL 1".
int LevelNumber() { return SaturatingAdd(PlayerDataPrefs::CURRENT_LEVEL(), 1); }

}  // namespace

void UILevelLose::Awake() {
  ButtonCallBack::AddListener(*revialButton, [this] { OnRevival(); });
  ButtonCallBack::AddListener(*continueButton, [this] { OnContinue(); });
}

void UILevelLose::OnEnable() {
  // Being enabled again during the same defeat changes nothing. Revive clears the flag, so the
  // next fall counts as new.
  if (std::exchange(hero_is_down_, true)) return;
  SoundManager::PlaySound(SoundName::GameLose);
  // Before the record is read, which clears the flag.
  revivalObj->SetActive(!WVKLevel::State().revival);
  levelText->text = fmt::format("LEVEL {}", LevelNumber());
  Analytics().EventInGameDie(SaturatingAdd(WVKLevel::CurrentLevelInfo().ID, 1), 0, 0);
}

void UILevelLose::OnRevival() {
  OfferVideo(*this, "revival", "RevialButton", [this] { Revive(); });
}

void UILevelLose::Revive() {
  hero_is_down_ = false;
  WVKLevel::State().isGameOver = false;
  WVKEvents::OnRevive(1);
  WVKEvents::OnReturnToGame();
  if (WVKModalBackground::ModalAvailble()) WVKModalBackground::DisableModal();
  // Set after the events, since a handler that reads CurrentLevelInfo would clear it again.
  WVKLevel::State().revival = true;
  UIManager::Instance()->ChangScreen(GameScreen::Game);
}

void UILevelLose::OnContinue() {
  WVKLevel::State().load_main_menu = true;
  Analytics().EventLevelCheck("level_lose", LevelNumber(), 0);
  Analytics().EventLevelEnd(LevelNumber(), 0, "lose");
  Analytics().SetProperty_GameCount(Prefs::GetInt("game_count"));
  LoadScene("_3_GameScene");
}

}  // namespace lantern
