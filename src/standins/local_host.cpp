// The host application of this build: message boxes are drawn in the game, the coin packs cost
// nothing, and there is never an app-open advertisement.
#include <fmt/core.h>

#include "core/events.h"
#include "data/coin_packs.h"
#include "data/db.h"
#include "engine/controls.h"
#include "engine/prefs.h"
#include "services/host_application.h"
#include "services/native.h"
#include "standins/overlay.h"
#include "standins/purchase_sheet.h"
#include "text/card_texts.h"

namespace lantern::standins {
namespace {

// The error codes of a failed purchase.
constexpr int kCancelled = 1;
constexpr int kNoSuchPack = 2;

class LocalHost final : public HostApplication {
 public:
  // There is no price list to wait for, so the store counts as loaded within this call.
  void InitStore() override { WVKNative::SetIsStoreLoaded(true); }

  void BuyItem(int pack_index) override {
    if (pack_index < 0 || pack_index >= DB::IAP().Length()) {
      // The failure is posted, so the caller's own call has returned before the event arrives. No
      // pack means no id, hence the empty string.
      return Later([] { WVKEvents::OnItemPurchaseFailed("", kNoSuchPack); });
    }
    const DBTypes::IAP& pack = DB::IAP()[pack_index];
    // Sprites are numbered from 1, so pack 0 shows "rewards/coins_1". The price gets two decimals:
    // 1.9 becomes "$1.90".
    const Offer offer{.title = CardText("store_coins", {pack.reward}),
                      .sprite = fmt::format("rewards/coins_{}", pack_index + 1),
                      .price = fmt::format("${:.2f}", pack.price)};
    // Only the id is copied, since the answer comes in a later frame and needs nothing else of the
    // pack.
    AskToPurchase(offer, [id = pack.googleid](bool confirmed) {
      if (!confirmed) return WVKEvents::OnItemPurchaseFailed(id, kCancelled);
      WVKEvents::OnItemPurchaseSuccess(id);
      // Comes after the event, so that what its listeners have saved is part of the commit.
      Prefs::Flush();
    });
  }

  void ShowMessage(std::string_view header, std::string_view message,
                   std::string_view okay) override {
    Overlay& overlay = Overlay::Open("MessageBox");
    // The views are copied into strings that the labels can own. An empty okay falls back to the
    // card texts' own word.
    Button& button = BuildMessageBox(overlay.object(), std::string(header), std::string(message),
                                     okay.empty() ? CardText("message_ok") : std::string(okay));
    // The reference holds because these handlers sit on the overlay's own canvas and events. If
    // both fire, Close ignores the second.
    const Callback close = [&overlay] { overlay.Close(); };
    button.onClick.Add(&overlay, close);
    overlay.onBackKey.Add(&overlay, close);
  }

  bool SupportsAppOpenAds() const override { return false; }
  bool isReadyAppOpenAds() const override { return false; }
  void showAppOpenAds() override {}
};

}  // namespace
}  // namespace lantern::standins

std::unique_ptr<lantern::HostApplication> lantern::HostApplication::Connect() {
  return std::make_unique<standins::LocalHost>();
}
