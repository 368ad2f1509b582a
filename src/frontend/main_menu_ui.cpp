/*
 * Runs the main menu's panel, from showing it to starting the fight. OnEnable redraws the panel
 * and either offers the play button or starts the level by itself; Start connects the buttons.
 * Each upgrade goes through shared code that looks up its particulars in one table, and after a
 * purchase the rows are drawn again from the saved levels and gold. The flag behind
 * canUpgradeeByAds decides whether a row may offer a video, so it has to be set before the rows
 * are redrawn.
 */
#include "frontend/main_menu_ui.h"

#include <fmt/core.h>

#include "audio/sound_manager.h"
#include "battle/battle.h"
#include "battle/effect_pool.h"
#include "battle/hero.h"
#include "core/button_listeners.h"
#include "core/saturate.h"
#include "engine/controls.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "frontend/login_days.h"
#include "frontend/rewarded_video.h"
#include "frontend/skins.h"
#include "frontend/ui_manager.h"
#include "level/game_ui.h"
#include "progress/player_data_prefs.h"
#include "services/ads_manager.h"

namespace lantern {
namespace {

// Holds what differs between the upgrades, so that one set of functions can serve them all. The
// level is a reference to the saved preference itself, so Add on it changes the player's progress.
struct UpgradeFacts {
  const IntPreference& level;
  const char* unit;
  const char* animation;
  BattleEffType glow;
  SoundName sound;
  const char* placement;
  const char* video_button;
};

const UpgradeFacts& FactsOf(Upgrade upgrade) {
  // The value of the Upgrade is the index here, so the entries must keep the order of that enum.
  // An index past the end makes at() throw.
  static const std::array<UpgradeFacts, 3> kFacts = {{
      {PlayerDataPrefs::CURRENT_LEVEL_OFFLINE_EARN, "/h", "PlusCoin",
       BattleEffType::VFX_CharGlow_Coin, SoundName::UpgradeCoin, "UpgradeOfflineEarnADS",
       "UpgradeOfflineEarnAdsButton"},
      {PlayerDataPrefs::CURRENT_LEVEL_ATK, "", "PlusDamage", BattleEffType::VFX_CharGlow_Att,
       SoundName::UpgradeAtt, "UpgradeATKADS", "UpgradeATKAdsButton"},
      {PlayerDataPrefs::CURRENT_LEVEL_HP, "", "PlusHealth", BattleEffType::VFX_CharGlow_HP,
       SoundName::UpgradeHP, "UpgradeHPADS", "UpgradeHPAdsButton"},
  }};
  return kFacts.at(static_cast<std::size_t>(upgrade));
}

WVKCharacterBase& Hero() { return *WVKCharacterHero::Instance()->char_base; }

}  // namespace

bool& UIMainMenu::canUpgradeeByAds() {
  struct VideoOffer {
    bool open = false;
  };
  return RunState<VideoOffer>().open;
}

void UIMainMenu::Awake() {
  // These redraw the level label alone; price and choice of button wait for RefreshRow.
  PlayerDataPrefs::onHealthLevelSet().Add(this, [this](int level) { RefreshUpgrateLV(0, level); });
  PlayerDataPrefs::onAttackLevelSet().Add(this, [this](int level) { RefreshUpgrateLV(1, level); });
}

void UIMainMenu::OnEnable() {
  // Level 0 means that nothing has been won yet.
  const bool forcePlay = PlayerDataPrefs::CURRENT_LEVEL() == 0;
  RefreshMainMenu(forcePlay);
  StartRoutine(OfferPlay(forcePlay));
}

// As a routine it ends with the panel, so the level never starts twice or under another screen.
Routine UIMainMenu::OfferPlay(bool forcePlay) {
  co_await Seconds(1);
  if (forcePlay) {
    PlayGame();
  } else {
    playButton->object().SetActive(true);
    playText->SetActive(true);
  }
}

void UIMainMenu::Start() {
  // The offer is opened here and again in PlayGame, and closed by the reward in UpgradeForVideo.
  canUpgradeeByAds() = true;
  CountLoginDay();

  // Wraps a member function so that the listener calls it on this panel.
  const auto bind = [this](const Handle<Button>& button, void (UIMainMenu::*action)()) {
    ButtonCallBack::AddListener(*button, [this, action] { (this->*action)(); });
  };
  bind(playButton, &UIMainMenu::PlayGame);
  bind(changeSkinButton, &UIMainMenu::OpenChangeSkin);
  bind(noAdsButton, &UIMainMenu::onNoAdsClick);
  bind(row(Upgrade::kOfflineEarnings).gold.button, &UIMainMenu::UpgradeOfflineEarnGOLD);
  bind(row(Upgrade::kOfflineEarnings).video.button, &UIMainMenu::UpgradeOfflineEarnADs);
  bind(row(Upgrade::kAttack).gold.button, &UIMainMenu::UpgradeATKLevelGOLD);
  bind(row(Upgrade::kAttack).video.button, &UIMainMenu::UpgradeATKLevelADS);
  bind(row(Upgrade::kHealth).gold.button, &UIMainMenu::UpgradeHPLevelGOLD);
  bind(row(Upgrade::kHealth).video.button, &UIMainMenu::UpgradeHPLevelADS);
}

void UIMainMenu::RefreshMainMenu(bool forcePlay) {
  // Levels are stored from 0 and shown from 1, so a stored 4 reads "LEVEL 5".
  stageMenuText->text = fmt::format("LEVEL {}", SaturatingAdd(PlayerDataPrefs::CURRENT_LEVEL(), 1));
  upgradeGroup->SetActive(!forcePlay);
  overlayBg->SetActive(false);
  boardBg->SetActive(false);
  // The upgrade group is hidden in this case, so its rows need no filling.
  if (forcePlay) return;

  RefreshUpgrateLV(0, PlayerDataPrefs::CURRENT_LEVEL_HP());
  RefreshUpgrateLV(1, PlayerDataPrefs::CURRENT_LEVEL_ATK());
  RefreshRow(Upgrade::kOfflineEarnings);
  RefreshRow(Upgrade::kAttack);
  RefreshRow(Upgrade::kHealth);
}

// Any other type changes nothing.
void UIMainMenu::RefreshUpgrateLV(int type, int level) {
  if (type == 0) row(Upgrade::kHealth).level->text = fmt::format("Health \nLv.{}", level);
  if (type == 1) row(Upgrade::kAttack).level->text = fmt::format("Damage \nLv.{}", level);
}

// Picks one of the three offers: gold if the player can afford it, otherwise a video if one is
// still allowed and an advertisement is ready, otherwise the one that is off. With too little gold
// and no advertisement ready, the row is off even while the video offer is open.
void UIMainMenu::RefreshRow(Upgrade upgrade) {
  const UpgradeFacts& facts = FactsOf(upgrade);
  const int level = facts.level();
  const Row& shown = row(upgrade);

  const Offer* chosen = &shown.off;
  if (CanAfford(upgrade, level, PlayerDataPrefs::CURRENT_GOLD())) {
    chosen = &shown.gold;
  } else if (canUpgradeeByAds() && AdsManager::Instance()->HaveAds()) {
    chosen = &shown.video;
  }
  for (const Offer* offer : {&shown.gold, &shown.video, &shown.off}) {
    // Compares addresses, so exactly one of the three groups is left active.
    offer->group->SetActive(offer == chosen);
    offer->value->text = fmt::format("{}{}", UpgradeValue(upgrade, level), facts.unit);
  }
  // Only the visible offer gets its price, and the video offer has no label for one.
  if (chosen->cost) chosen->cost->text = std::to_string(UpgradePrice(upgrade, level));
}

// Changes the state and the screen, then shows the board, and only then lets the game's interface
// start on it.
void UIMainMenu::PlayGame() {
  WVKGAMESTATE::Instance()->SetState(GameState::RUNON);
  UIManager::Instance()->ChangScreen(GameScreen::Game);
  overlayBg->SetActive(true);
  boardBg->SetActive(true);
  // Only now, since a hidden board cannot be told to build itself.
  UIGameUI::Current()->OnStartGame();
  // Ready for the next stay in the menu.
  canUpgradeeByAds() = true;
}

void UIMainMenu::OpenChangeSkin() {
  Hero().PlayAnimation("Entrance", -1);
  UIManager::Instance()->ChangScreen(GameScreen::ChangeCharacter);
}

void UIMainMenu::onNoAdsClick() { UIManager::Instance()->ChangScreen(GameScreen::RemoveAds); }

void UIMainMenu::UpgradeOfflineEarnGOLD() {
  UpgradeForGold(Upgrade::kOfflineEarnings);
  RefreshMainMenu(false);
}

void UIMainMenu::UpgradeATKLevelGOLD() {
  UpgradeForGold(Upgrade::kAttack);
  // Read after the purchase, when the saved level has already risen.
  Hero().SetCurrentDamage(WVKCharacterHero::HeroAtt());
  RefreshMainMenu(false);
}

void UIMainMenu::UpgradeHPLevelGOLD() {
  UpgradeForGold(Upgrade::kHealth);
  Hero().TotalHealth = WVKCharacterHero::HeroHP();
  // Uses the total set just above, so the hero is filled up to the new maximum.
  Hero().SetCurrentHealth(Hero().TotalHealth);
  RefreshMainMenu(false);
  // The hint belongs to the purchase that brings health to exactly 2; going from 2 to 3 does not
  // give it.
  if (PlayerDataPrefs::CURRENT_LEVEL_HP() == 2) LeadOnToSkins();
}

// Does not check the gold itself, but relies on RefreshRow, which shows the gold button only when
// CanAfford agrees.
void UIMainMenu::UpgradeForGold(Upgrade upgrade) {
  const UpgradeFacts& facts = FactsOf(upgrade);
  Hero().PlayAnimation(facts.animation, -1);
  ShowBattleEffect(facts.glow, Hero().object(), {0.5f, 0, 0});
  SoundManager::PlaySound(facts.sound);
  // The price has to be taken before the level rises. Going from level 3 to 4 costs the price for
  // 3; in the other order the player would pay the price for 4.
  PlayerDataPrefs::CURRENT_GOLD.Add(-UpgradePrice(upgrade, facts.level()));
  facts.level.Add(1);
}

void UIMainMenu::UpgradeForVideo(Upgrade upgrade) {
  const UpgradeFacts& facts = FactsOf(upgrade);
  OfferVideo(*this, facts.placement, facts.video_button, [this, upgrade] {
    // Closed before the redraw, because RefreshRow reads it to choose the offer.
    canUpgradeeByAds() = false;
    FactsOf(upgrade).level.Add(1);
    // Redrawing hides the board, which must not happen once the fight has begun.
    UIManager::Instance()->ForceRefreshMainMenu();
  });
}

void UIMainMenu::LeadOnToSkins() {
  const Handle<UIManager> screens = UIManager::Instance();
  screens->ShowBlockUI(false, false);
  if (!Skins::FirstPurchaseIsDue()) return;
  screens->blockNoMask->SetActive(true);
  After(*this, 1.5f, [screens] {
    // The screen may have changed during the 1.5 seconds. The pointer is then left out, but the
    // block is lifted either way.
    if (screens->currentScreen == GameScreen::MainMenu) screens->PointAtSkins();
    screens->blockNoMask->SetActive(false);
  });
}

}  // namespace lantern
