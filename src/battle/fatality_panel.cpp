/*
 * Opens on one of two pages, chosen by type, and takes the player from there to mercy or to the
 * finishing move. The mercy button closes the panel and calls onNewKilled(false) on the targeted
 * enemy. The other button goes through a rewarded video, and once that is watched, showType
 * decides whether the move is struck at once or the second page opens. ShowPanel therefore has to
 * run before either button is of use.
 */
#include "battle/fatality_panel.h"

#include "battle/enemy.h"
#include "battle/hero.h"
#include "core/button_listeners.h"
#include "core/utils.h"
#include "engine/animator.h"
#include "level/level.h"
#include "services/ads_manager.h"

namespace lantern {

void UIFatality::Awake() {
  SingletonMono::Awake();
  ButtonCallBack::AddListener(*mercyButton, [this] { HidePanel(true); });
  ButtonCallBack::AddListener(*fatalityButton, [this] { OnWatchAds(); });
}

void UIFatality::ShowPanel(int type) {
  background->SetActive(true);
  showType = type;
  if (type == kChoiceFirst) selectFatalityUI2->SetActive(true);
  if (type == kVideoFirst) showFatality->SetActive(true);
}

void UIFatality::HidePanel(bool mercy) {
  for (const auto& part : {background, showFatality, selectFatalityUI1, selectFatalityUI2}) {
    part->SetActive(false);
  }
  if (mercy) WVKLevel::currentlyTargetedEnemy()->onNewKilled(false);
}

void UIFatality::OnWatchAds() {
  AdsManager& ads = *AdsManager::Instance();
  if (!ads.HaveAds()) return;
  // Holds a handle instead of a bare `this`, so a reward that arrives after the panel is destroyed
  // does nothing.
  const Callback watched = [self = Handle(this)] {
    if (self) self->OnVideoWatched();
  };
  ads.ShowRewardVideo(
      "user_fatality", "FatalityButton", watched, [] { Utils::Log("fail video"); },
      [] { Utils::Log("skip video"); });
}

void UIFatality::OnVideoWatched() {
  // The reward comes a moment after the video, and the enemy may have been spared in between.
  if (!background->active_self()) return;
  if (showType == kChoiceFirst) {
    OnFatality();
  } else {
    showFatality->SetActive(false);
    selectFatalityUI1->SetActive(true);
  }
}

void UIFatality::OnFatality() {
  WVKCharacterHero& hero = *WVKCharacterHero::Instance();
  hero.char_base->PlayAnimation(NameOf(eAnimationState::Fatality));
  hero.object().Find("Power")->Get<Animator>()->Play("PowerAnim");
  // False, because the enemy's end comes later, out of MakeHitFatalityEff.
  HidePanel(false);
}

}  // namespace lantern
