/*
 * Builds the panel that sells the removal of advertisements, hidden at first. The buy button and
 * the thank-you inset share one place on it, and a component on the root shows whichever fits the
 * player's data. The root's screen component is handed the buy and continue buttons.
 */
#include "core/game_manager.h"
#include "scenes/kit/motion.h"
#include "scenes/screens/panels.h"
#include "services/iap_manager.h"
#include "services/remove_ads.h"

namespace lantern {
namespace {

// Shows the store's price on the button, or thanks in its place once the purchase is made.
class Offer final : public Component {
 public:
  Offer(Button& buy, Object& thanks) : buy_(buy), thanks_(thanks) {}

  void OnEnable() override {
    // The lookup is repeated on each enable, so a price list that arrives later is picked up the
    // next time the panel opens. With no entry for the product the label keeps the text it had, at
    // first BUY.
    const auto& prices = IAPManager::Instance().localPricesString;
    const auto price = prices.find(ProductId::PackageNoAds);
    if (price != prices.end()) LabelOf(*buy_).text = price->second;
  }

 private:
  void Animate() override {
    // The flag is read anew on each call, so a purchase made while the panel is open swaps the
    // button for the thanks without reopening it.
    const bool owned = GameManager::Instance()->dataCreatePlayer.isRemoveAds;
    buy_->object().SetActive(!owned);
    thanks_->SetActive(owned);
  }

  Handle<Button> buy_;
  Handle<Object> thanks_;
};

}  // namespace

Object& BuildRemoveAdsScreen(Object& canvas) {
  Object& root = HiddenPanel(canvas, "RemoveAds");
  auto& shop = root.Add<UIRemoveAds>();

  Dim(root);
  Object& panel = Parchment(root, {860, 1100});
  Rays(panel, 560, Top(300));
  Heading(panel, "REMOVE ADS");
  Picture(panel, "ui/no_ads_sign", Top(300)).object().Add<Sway>();
  Ink(panel, "No more banners, and no breaks between fights!", 46, Top(560).Sized(680, 140));
  Ink(panel, "Video rewards come without the video.", 34, Top(665));

  shop.buyNoAdsButton = MainButton(panel, "BuyNoAdsButton", "BUY", Bottom(290));
  Object& thanks = Inset(panel, Bottom(290).Sized(680, 150));
  Picture(thanks, "icons/check", Left(84));
  Ink(thanks, "Thank you! The banner goes at the next start.", 36, Centre(56).Sized(500, 120));
  thanks.Add<PopIn>();
  root.Add<Offer>(*shop.buyNoAdsButton, thanks);
  shop.continueButton = QuietButton(panel, "ContinueButton", "CONTINUE", Bottom(130));
  return root;
}

}  // namespace lantern
