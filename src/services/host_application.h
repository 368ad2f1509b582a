// What the game needs of the application that hosts it. All calls are on the main thread.
#pragma once

#include <memory>
#include <string_view>

namespace lantern {

class HostApplication {
 public:
  static std::unique_ptr<HostApplication> Connect();
  virtual ~HostApplication() = default;

  // Sets WVKNative's IsStoreLoaded once the store of the coin packs is ready.
  virtual void InitStore() = 0;
  // Answers through the event hub: onItemPurchaseSuccess or onItemPurchaseFailed.
  virtual void BuyItem(int pack_index) = 0;
  // The host chooses the button's text when `okay` is empty.
  virtual void ShowMessage(std::string_view header, std::string_view message,
                           std::string_view okay) = 0;

  // The other two are only asked of a host that says so.
  virtual bool SupportsAppOpenAds() const = 0;
  virtual bool isReadyAppOpenAds() const = 0;
  virtual void showAppOpenAds() = 0;
};

}  // namespace lantern
