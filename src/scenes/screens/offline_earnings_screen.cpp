/*
 * Builds the hidden panel that greets a returning player with the time away and the coins earned,
 * and hands UIOfflineEarning the texts and the two buttons.
 */
#include "progress/offline_earning.h"
#include "scenes/kit/motion.h"
#include "scenes/screens/panels.h"

namespace lantern {

Object& BuildOfflineEarningsScreen(Object& canvas) {
  Object& root = HiddenPanel(canvas, "OfflineEarning");
  auto& offline = root.Add<UIOfflineEarning>();

  Dim(root);
  Object& panel = Parchment(root, {860, 1220});
  Rays(panel, 600, Top(480));
  Heading(panel, "WELCOME BACK!");
  Ink(panel, "While you were away", 42, Top(135));
  offline.offlineTime = Counter(panel, "TimeAway", "icons/clock", Top(220, 10).Sized(340, 76));

  Picture(panel, "rewards/coins_4", Top(470).Sized(364, 350)).object().Add<Bob>(8);
  // Empty until the amount is written in; the well behind it is sized for large figures.
  offline.rewardText = Label(Inset(panel, Top(725).Sized(560, 130)), "", 84);
  offline.rewardText->color = Palette::kLantern;

  offline.watchAdsButton = TripleButton(panel, "OfflineEarningBonusButton", Bottom(320));
  // The tripled amount is the button's own label, so it is kept apart from rewardText.
  offline.bosnusText = LabelOf(*offline.watchAdsButton);
  offline.continueButton = MainButton(panel, "ContinueButton", "COLLECT", Bottom(150));
  return root;
}

}  // namespace lantern
