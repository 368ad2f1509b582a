/*
 * Shows what the time away has earned and pays it once. OnEnable fixes the amount from the stored
 * minutes and the upgrade level, the two buttons lead to CollectReward, and Pay adds the gold,
 * clears the minutes and leaves the screen.
 */
#include "progress/offline_earning.h"

#include <fmt/core.h>

#include "core/button_listeners.h"
#include "core/saturate.h"
#include "engine/controls.h"
#include "engine/text.h"
#include "frontend/rewarded_video.h"
#include "frontend/ui_manager.h"
#include "frontend/upgrades.h"
#include "progress/player_data_prefs.h"

namespace lantern {

void UIOfflineEarning::OnEnable() {
  const int minutes = PlayerDataPrefs::OFFLINE_TIME_MINUTES();
  const int per_hour =
      UpgradeValue(Upgrade::kOfflineEarnings, PlayerDataPrefs::CURRENT_LEVEL_OFFLINE_EARN());
  // The integer division drops the started hour. At 40 gold an hour, 150 minutes pay 80 and read
  // 2h:30m, while 59 minutes pay nothing.
  currentOffEarn = SaturatingMultiply(per_hour, minutes / 60);
  offlineTime->text = fmt::format("{}h:{:02}m", minutes / 60, minutes % 60);
  rewardText->text = fmt::format("+{}", currentOffEarn);
  bosnusText->text = std::to_string(BonusEarning());
}

void UIOfflineEarning::Start() {
  ButtonCallBack::AddListener(*watchAdsButton, [this] { CollectReward(true); });
  ButtonCallBack::AddListener(*continueButton, [this] { CollectReward(false); });
}

void UIOfflineEarning::CollectReward(bool isBonus) {
  if (isBonus) {
    // The larger amount is paid only from the video's callback; the plain one is paid at once.
    OfferVideo(*this, "offline_earning", "OfflineEarningBonusButton",
               [this] { Pay(BonusEarning()); });
  } else {
    Pay(currentOffEarn);
  }
}

int UIOfflineEarning::BonusEarning() const { return SaturatingMultiply(currentOffEarn, 3); }

void UIOfflineEarning::Pay(int gold) {
  // A video's reward that arrives after the screen has been left must not pay a second time.
  if (!running()) return;
  PlayerDataPrefs::CURRENT_GOLD.Add(gold);
  // Cleared with the payment, so that the same minutes do not earn again at the next opening.
  PlayerDataPrefs::OFFLINE_TIME_MINUTES.Set(0);
  UIManager::Instance()->ChangScreen(GameScreen::MainMenu);
}

}  // namespace lantern
