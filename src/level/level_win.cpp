/*
 * Works out the reward from the level number, reports the win and advances the gift bar, all in
 * Awake. The continue and video buttons both end in PayAndLeave, which pays a single time and
 * loads the game scene. The gift bar's progress lives in the preferences, so it carries over from
 * win to win. When the bar fills up, claimSkin empties it, unlocks a random skin from the list
 * read at setup and puts it on the hero.
 */
#include "level/level_win.h"

#include <fmt/core.h>

#include <utility>

#include "audio/sound_manager.h"
#include "battle/hero.h"
#include "core/button_listeners.h"
#include "core/game_manager.h"
#include "core/saturate.h"
#include "core/strings.h"
#include "engine/controls.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "frontend/rewarded_video.h"
#include "frontend/skins.h"
#include "frontend/ui_manager.h"
#include "level/level.h"
#include "progress/player_data_prefs.h"
#include "services/tracking.h"

namespace lantern {
namespace {

// Winning level 4 pays 180, or 540 after the video.
constexpr int kGoldPerLevel = 45;
constexpr int kFirstGiftSegment = 2;
constexpr float kGiftPerWin = 0.2f;

}  // namespace

float UILevelWin::percentGiftSkin() { return Prefs::GetFloat("percentGiftSkin"); }

void UILevelWin::SetPercentGiftSkin(float value) { Prefs::SetFloat("percentGiftSkin", value); }

void UILevelWin::Awake() {
  SoundManager::PlaySound(SoundName::GameWon);
  // The battle has already moved the level on, which makes it the won level counted from 1.
  const int won = PlayerDataPrefs::CURRENT_LEVEL();
  rewardCount = SaturatingMultiply(won, kGoldPerLevel);
  levelWinText->text = fmt::format("LEVEL {} \n COMPLETED", won);
  rewardNormal->text = fmt::format("+{}", rewardCount);
  // BonusReward triples rewardCount, so rewardCount has to be set before this.
  rewardBonus->text = std::to_string(BonusReward());

  Analytics().EventLevelCheck("level_win", won, 0);
  Analytics().EventLevelEnd(won, 0, "win");
  Analytics().SetProperty_BestLevel(won);

  ButtonCallBack::AddListener(*continueBtn, [this] { OnContinue(); });
  ButtonCallBack::AddListener(*watchAdsBtn, [this] { OnWatchAds(); });
  SetUpGiftBar();
}

void UILevelWin::SetUpGiftBar() {
  // claimSkin picks from this list later. If it is empty, the bar is not offered at all.
  skinLock = Skins::Locked();
  const bool offered =
      GameManager::Instance()->dataCreatePlayer.testSegmentId >= kFirstGiftSegment &&
      !skinLock.empty();
  iconSkin->SetActive(offered);
  sliderGiftSkin->object().SetActive(offered);
  btnClaimSkin->object().SetActive(false);
  if (!offered) return;

  // The stored progress goes onto the slider first, because the starting value is read back from
  // there.
  ShowGiftProgress(percentGiftSkin());
  const float from = sliderGiftSkin->value();
  if (from >= 1) return;
  const float to = from + kGiftPerWin;
  // A stored 0.4 runs up to 0.6 and is saved as that; a stored 0.8 reaches 1 and leads straight to
  // claimSkin. Nothing is saved until the animation completes.
  TweenValue(*this, from, to, 0.6f, [this](float value) { ShowGiftProgress(value); })
      .RealTime()
      .OnComplete([this, to] {
        ShowGiftProgress(to);
        SetPercentGiftSkin(sliderGiftSkin->value());
        if (sliderGiftSkin->value() >= 1) claimSkin();
      });
}

void UILevelWin::ShowGiftProgress(float value) {
  sliderGiftSkin->SetValue(value);
  sliderGiftSkin->object().child(2).Get<Text>()->text =
      FloatText(sliderGiftSkin->value() * 100) + "%";
}

void UILevelWin::setGiftSkin() {
  sliderGiftSkin->object().SetActive(false);
  Object& claim = btnClaimSkin->object();
  claim.SetActive(true);
  // Without this, a second call would add a second listener and one tap would claim twice.
  btnClaimSkin->onClick.Clear();
  ButtonCallBack::AddListener(*btnClaimSkin, [this] { claimSkin(); });
  TweenScale(claim, claim.scale * 1.1f, 0.8f).SetLoops(Tween::kForever, true);
}

void UILevelWin::claimSkin() {
  sliderGiftSkin->object().SetActive(false);
  btnClaimSkin->object().SetActive(false);
  // With no skin left to give, the stored progress is kept.
  if (skinLock.empty()) return;
  SetPercentGiftSkin(0);

  const int skin = Random::Pick(skinLock);
  Skins::Unlock(skin);
  ChangeSkin(skin);
  const Handle<UIManager> screens = UIManager::Instance();
  if (screens->showingBlock) screens->ShowBlockUI(false, false);

  // Cards are indexed by skin id, so cardImgs needs an entry for every skin that can be unlocked
  // here; at() throws otherwise.
  Skins::ShowPicture(*skinGift, cardImgs.at(skin));
  skinGift->parent()->SetActive(true);
  After(*this, 1.5f, [this] { skinGift->parent()->SetActive(false); });
}

void UILevelWin::ChangeSkin(int id) {
  if (id == PlayerDataPrefs::CURRENT_HERO()) return;
  // The place is read before the skin changes, and the hero is fetched again afterwards, so that
  // whichever object is then the hero gets put back there. The delay is tied to that object, not
  // to this screen.
  const Vec3 place = WVKCharacterHero::Instance()->object().Position();
  Skins::Wear(id);
  Object& hero = WVKCharacterHero::Instance()->object();
  After(hero, 0.6f, [&hero, place] { hero.SetPosition(place); });
}

void UILevelWin::OnContinue() { PayAndLeave(rewardCount); }

void UILevelWin::OnWatchAds() {
  OfferVideo(*this, "level_win", "BonusRewardButton", [this] { PayAndLeave(BonusReward()); });
}

int UILevelWin::BonusReward() const { return SaturatingMultiply(rewardCount, 3); }

void UILevelWin::PayAndLeave(int gold) {
  // The first way out wins: a second tap, or a video that ends after Continue, pays nothing more.
  if (std::exchange(paid_, true)) return;
  PlayerDataPrefs::CURRENT_GOLD.Add(gold);
  WVKLevel::State().load_main_menu = true;
  LoadScene("_3_GameScene");
}

}  // namespace lantern
