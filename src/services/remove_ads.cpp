/*
 * Wires the two buttons of the screen: one starts the purchase through IAPManager, the other goes
 * back.
 */
#include "services/remove_ads.h"

#include "core/button_listeners.h"
#include "core/game_manager.h"
#include "engine/controls.h"
#include "frontend/ui_manager.h"
#include "services/iap_manager.h"

namespace lantern {

void UIRemoveAds::Start() {
  ButtonCallBack::AddListener(*buyNoAdsButton, [this] { OnRemoveAds(); });
  ButtonCallBack::AddListener(*continueButton, [] { UIManager::Instance()->BackToLastScreen(); });
}

void UIRemoveAds::OnRemoveAds() {
  IAPManager::Instance().Buy(ProductId::PackageNoAds, [](bool success, const std::string& id) {
    // The id need only contain the product's id, so one with something added around it also
    // counts.
    if (!success || id.find(ProductId::PackageNoAds) == std::string::npos) return;
    const Handle<GameManager> game = GameManager::Instance();
    game->dataCreatePlayer.isRemoveAds = true;
    // Saved at once, so the purchase does not wait for a later save.
    game->SaveDataCreatePlayer();
  });
}

}  // namespace lantern
