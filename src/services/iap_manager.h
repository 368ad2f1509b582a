// Connects the game to the purchase service. The one thing sold through it is the removal of
// advertisements; coin packs go through the host's store (WVKNative).
#pragma once

#include "services/purchase_service.h"

namespace lantern {

namespace ProductId {
inline constexpr char PackageNoAds[] = "com.corvale.fablemix.hero.noads";
}

class IAPManager final : public StoreListener {
 public:
  using InitCallback = std::function<void(bool success)>;
  // The id is empty after a failure.
  using PayCallback = std::function<void(bool success, const std::string& product_id)>;

  static IAPManager& Instance();

  void Init(const std::vector<std::string>& nonConsumable,
            const std::vector<std::string>& consumable, InitCallback callback = {});
  // Refused without a call back during another purchase, before the store is ready and for an
  // unknown product.
  void Buy(const std::string& productID, PayCallback callback);
  void RestorePurchases();
  // In test mode purchases succeed without the store.
  void SetIsTestIAP(bool test) { isTestIAP = test; }

  // Empty when the store does not know it.
  std::string GetPriceStringById(const std::string& id) const;
  static std::string ChangeNumberInPriceLocal(std::string_view idStore, float multiplier,
                                              float priceDolar);

  void OnInitializeFailed(InitializationFailureReason reason) override;
  PurchaseProcessingResult ProcessPurchase(const Product& product) override;
  void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override;
  void OnInitialized(StoreController& controller, StoreExtensions& extensions) override;
  void OnTransactionsRestored(bool success);

  // Purchases that were reported while nobody was waiting for them.
  std::vector<std::string> productIdRestore;
  std::map<std::string, std::string> localPricesString;
  std::map<std::string, double> localPrice;
  bool m_IsGooglePlayStoreSelected = false;
  bool m_IsAppleStoreSelected = false;

 private:
  const Product* FindProduct(const std::string& id) const;
  void InvokeCallbackInitIAP(bool success);
  void BuyProductID(const Product& product);
  void FakeProcessPurchase();
  // Returns whoever was waiting for it.
  PayCallback EndPurchase();
  void FailPurchase();
  void RestoreItem();

  StoreController* m_StoreController = nullptr;
  StoreExtensions* m_StoreExtensionProvider = nullptr;
  std::vector<std::string> nonConsumableProducts;
  std::vector<std::string> consumableProducts;
  PayCallback callbackPay;
  InitCallback callbackInit;
  std::string productId;
  bool isWaitForInit = false;
  bool m_PurchaseInProgress = false;
  bool isTestIAP = false;
};

}  // namespace lantern
