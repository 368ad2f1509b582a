// Spending and earning the save document's coins.
#include "core/events.h"
#include "core/utils.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "progress/inventory.h"
#include "services/coin_shop.h"

namespace lantern::Inventory {
namespace {

constexpr std::string_view kCoinPackPopup = "Prefabs/WVKIAP";
constexpr float kPopupScaleOnTallScreens = 0.8f;

// Pay and GetVirtualCurrency both end here, so that listeners hear of each change they make.
int SetBalance(int coins) {
  Coins.Set(coins);
  WVKEvents::OnGoldUpdated(coins);
  return coins;
}

}  // namespace

// Does not check the balance; PayOrDoIAP does that before it calls this.
int Pay(int amount) { return SetBalance(SaturatingSubtract(Coins(), amount)); }

int GetVirtualCurrency(int amount) { return SetBalance(SaturatingAdd(Coins(), amount)); }

bool PayOrDoIAP(int amount) {
  // An exact match is enough: 100 coins pay a price of 100 and leave 0.
  if (Coins() < amount) {
    ShowInAppPurchaseDialog();
    return false;
  }
  Pay(amount);
  return true;
}

void ShowInAppPurchaseDialog() {
  // Keeps a second popup from opening over the first.
  if (FindComponent<WVKIAP>()) return;
  Object& popup = Instantiate(kCoinPackPopup);
  if (UIUtilities::CheckIphoneX() && ActiveScene() != "_3_GameScene")
    popup.scale = Vec3(kPopupScaleOnTallScreens);
}

}  // namespace lantern::Inventory
