/*
 * Sets up what a fight shows of its level and grants three assists: healing, double damage and a
 * bonus tile. OnStartGame resets the bonus tile count, draws the level's number and dots, has the
 * board built and connects the buttons. OfferAssists and OfferHealing then show the buttons by the
 * counts in WVKLevel::State and the hero's health. Each assist hides its own button as it is
 * granted.
 */
#include "level/game_ui.h"

#include <fmt/core.h>

#include "battle/hero.h"
#include "board/board_state.h"
#include "core/button_listeners.h"
#include "core/saturate.h"
#include "core/utils.h"
#include "engine/controls.h"
#include "engine/image.h"
#include "engine/text.h"
#include "frontend/rewarded_video.h"
#include "frontend/ui_manager.h"
#include "level/level.h"
#include "services/tracking.h"

namespace lantern {
namespace {

constexpr int kLevelsPerBoss = 5;

}  // namespace

Handle<UIGameUI> UIGameUI::Current() {
  const Handle<UIManager> screens = SceneInstance<UIManager>();
  return screens && screens->gameUI ? screens->gameUI->Get<UIGameUI>() : nullptr;
}

void UIGameUI::OnStartGame() {
  WVKLevel::State().toBonusTileLeftCount = Utils::MAKE_BONUSTILE_COUNT;
  HideAssists();

  const WVKLevelData& record = WVKLevel::CurrentLevelInfo();
  // IDs count from 0 and the shown numbers from 1, so ID 4 is level 5, a boss level. The addition
  // saturates and cannot overflow.
  const int number = SaturatingAdd(record.ID, 1);
  hasBoss = number % kLevelsPerBoss == 0;
  SetLevelState(number, record.EnemyWaveCount());
  BOARD::WVKBOARDSTATE::Instance()->SetState(BOARD::BoardState::BUILD_BOARD, true);
  Analytics().EventLevelCheck("level_start", number, 0);

  ButtonCallBack::AddListener(*restoreHPButton, [this] { OnRestoreHP(); });
  ButtonCallBack::AddListener(*x2DamageButton, [this] { OnDoubleDamage(); });
  ButtonCallBack::AddListener(*specialButton, [this] { OnBonusTile(); });
}

void UIGameUI::SetLevelState(int level, int totalWave) {
  levelText->text = fmt::format("Level {}", level);
  bossIcon->SetActive(hasBoss);
  // A boss level of four waves gets three dots and the icon. Waves beyond the length of stageObjs
  // get no dot.
  const int dots = hasBoss ? totalWave - 1 : totalWave;
  for (int wave = 0; wave < std::ssize(stageObjs); ++wave) {
    stageObjs[wave]->object().SetActive(wave < dots);
  }
}

void UIGameUI::SetStageState(int currentWave) {
  for (int wave = 0; wave < std::ssize(stageObjs); ++wave) {
    // currentWave counts from 0: at 1, the first two dots are marked as passed.
    stageObjs[wave]->sprite = wave <= currentWave ? stagePass : stageNext;
  }
}

void UIGameUI::OfferAssists() {
  const WVKLevel::Fields& level = WVKLevel::State();
  x2DamageObj->SetActive(level.x2DamageBonusLeftCount > 0);
  bonusTileObj->SetActive(level.toBonusTileLeftCount > 0);
  // The icon marks a tile that costs a video, which is so once the free one is used.
  bonusTileAdsIcon->SetActive(level.toBonusTileLeftCount < Utils::MAKE_BONUSTILE_COUNT);
  OfferHealing();
}

void UIGameUI::OfferHealing() {
  const int health = WVKCharacterHero::currentHeroHealth();
  // Dividing by 2.0 keeps the half: with 101 at full health, 50 is below 50.5 and is offered
  // healing. A hero at 0 is not.
  restoreHPObj->SetActive(health > 0 && health < WVKCharacterHero::HeroHP() / 2.0);
}

void UIGameUI::HideAssists() {
  for (const auto& assist : {restoreHPObj, x2DamageObj, bonusTileObj}) assist->SetActive(false);
}

void UIGameUI::OnRestoreHP() {
  OfferVideo(*this, "restore_hp", "restoreHPButton", [this] {
    WVKCharacterHero::SetCurrentHeroHealth(WVKCharacterHero::HeroHP());
    restoreHPObj->SetActive(false);
  });
}

void UIGameUI::OnDoubleDamage() {
  OfferVideo(*this, "x2_damage", "x2DamageButton", [this] {
    WVKLevel::State().hasX2Damage = true;
    // Spent in the callback and not at the click, so asking for a video does not itself use one
    // up.
    --WVKLevel::State().x2DamageBonusLeftCount;
    x2DamageObj->SetActive(false);
  });
}

void UIGameUI::OnBonusTile() {
  // A full count means that the level's free tile is still there.
  if (WVKLevel::State().toBonusTileLeftCount == Utils::MAKE_BONUSTILE_COUNT) {
    MakeBonusTile();
  } else {
    OfferVideo(*this, "make_bonus_tile", "MakeBonusTileButton", [this] { MakeBonusTile(); });
  }
}

void UIGameUI::MakeBonusTile() {
  --WVKLevel::State().toBonusTileLeftCount;
  bonusTileObj->SetActive(false);
  BOARD::WVKBOARDSTATE::Instance()->MakeBonusTile();
}

}  // namespace lantern
