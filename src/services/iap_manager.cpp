/*
 * Connects the game to a store's purchase service and keeps at most one purchase started by Buy in
 * progress. Init hands over the product list, and OnInitialized stores the controller that Buy,
 * FindProduct and RestorePurchases depend on. Buy parks the caller's callback, and the store's
 * answer arrives in ProcessPurchase or OnPurchaseFailed, both of which take the callback back
 * through EndPurchase. A purchase delivered with no callback waiting is treated as a restored one.
 */
#include "services/iap_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/game_manager.h"
#include "core/utils.h"
#include "services/outside.h"

namespace lantern {
namespace {

// Both names serve twice: Init compares them with the service's StoreName, and Define uses them as
// keys for the store-specific ids.
constexpr char kGooglePlay[] = "GooglePlay";
constexpr char kAppleAppStore[] = "AppleAppStore";

// Appends, so one list can collect several types. A product has the same id in both stores.
void Define(std::vector<ProductDefinition>& products, const std::vector<std::string>& ids,
            ProductType type) {
  for (const std::string& id : ids) {
    products.push_back({id, type, {{kGooglePlay, id}, {kAppleAppStore, id}}});
  }
}

std::string Describe(const Product& product) {
  const ProductDefinition& definition = product.definition;
  return fmt::format("id: {}\nstore-specific id: {}\ntype: {}\nenabled: {}\n", definition.id,
                     product.storeSpecificId,
                     definition.type == ProductType::Consumable ? "Consumable" : "NonConsumable",
                     definition.enabled ? "enabled" : "disabled");
}

std::string_view NameOf(PurchaseFailureReason reason) {
  constexpr std::string_view kNames[] = {"UserCancelled", "DuplicateTransaction", "PaymentDeclined",
                                         "Unknown"};
  // The reason is used as an index, so the names must stay in the enumerators' order, and a new
  // reason needs its entry here.
  return kNames[static_cast<int>(reason)];
}

// False when it threw. A store must always get its answer, so the failure is only logged.
bool Attempt(const Callback& step) {
  bool done = false;
  Guarded([&] {
    step();
    // Reached only if step returned normally; an exception leaves done false.
    done = true;
  });
  return done;
}

}  // namespace

IAPManager& IAPManager::Instance() { return RunState<IAPManager>(); }

void IAPManager::Init(const std::vector<std::string>& nonConsumable,
                      const std::vector<std::string>& consumable, InitCallback callback) {
  PurchaseService& service = Outside<PurchaseService>();
  m_IsGooglePlayStoreSelected = service.StoreName() == kGooglePlay;
  m_IsAppleStoreSelected = service.StoreName() == kAppleAppStore;
  std::ranges::copy(nonConsumable, std::back_inserter(nonConsumableProducts));
  std::ranges::copy(consumable, std::back_inserter(consumableProducts));
  if (m_StoreController || isWaitForInit) {
    // False here means that initialization is already running or finished. It does not report a
    // failure of the store.
    if (callback) callback(false);
    return;
  }

  // Callback and flag are set before the service is called, so that an answer given from inside
  // Initialize finds them in place.
  callbackInit = std::move(callback);
  isWaitForInit = true;
  std::vector<ProductDefinition> products;
  Define(products, consumableProducts, ProductType::Consumable);
  Define(products, nonConsumableProducts, ProductType::NonConsumable);
  Utils::Log("[IAP] Initialize IAP");
  Guarded([&] { service.Initialize(*this, std::move(products)); });
}

void IAPManager::InvokeCallbackInitIAP(bool success) {
  // Emptied before the call, so an initialization callback runs at most once.
  if (const auto callback = std::exchange(callbackInit, nullptr)) callback(success);
}

void IAPManager::OnInitialized(StoreController& controller, StoreExtensions& extensions) {
  Utils::Log("[IAP] OnInitialized: PASS");
  // Only addresses are kept; the service must keep both objects alive. They are set together, so a
  // non-null controller implies the extensions too.
  m_StoreController = &controller;
  m_StoreExtensionProvider = &extensions;
  isWaitForInit = false;
  for (const Product& product : controller.products()) {
    // Unavailable products get no entry in the price maps.
    if (!product.availableToPurchase) continue;
    localPricesString[product.definition.id] = product.localizedPriceString;
    localPrice[product.definition.id] = product.localizedPrice;
  }
  // Comes after the controller and the prices are stored, so the callback can already use Buy.
  InvokeCallbackInitIAP(true);
  for (const Product& product : controller.products()) Utils::Log(Describe(product));
}

void IAPManager::OnInitializeFailed(InitializationFailureReason reason) {
  Log::Warning("[IAP] Billing failed to initialize!");
  switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable:
      Log::Warning("[Buy] Billing disabled!");
      break;
    case InitializationFailureReason::NoProductsAvailable:
      Log::Warning("[Buy] No products available for purchase!");
      break;
    case InitializationFailureReason::AppNotKnown:
      Log::Warning("[Buy] Is your App correctly uploaded on the relevant publisher console?");
      break;
  }
  isWaitForInit = false;
  InvokeCallbackInitIAP(false);
}

// The result points into the controller's product list and is null before initialization or for an
// unknown id.
const Product* IAPManager::FindProduct(const std::string& id) const {
  if (!m_StoreController) return nullptr;
  for (const Product& product : m_StoreController->products()) {
    if (product.definition.id == id) return &product;
  }
  return nullptr;
}

void IAPManager::Buy(const std::string& productID, PayCallback callback) {
  // This refusal and the two below only log; the callback passed in is dropped without being
  // called.
  if (m_PurchaseInProgress) return Log::Warning("Please wait, purchase in progress");
  if (!m_StoreController) return Log::Warning("Purchasing is not initialized");
  const Product* product = FindProduct(productID);
  if (!product) return Log::Warning("No product has id " + productID);

  callbackPay = std::move(callback);
  productId = productID;
  m_PurchaseInProgress = true;
  Utils::Log("[IAP] Purchasing product: " + productID);
  // If the step throws, FailPurchase releases the lock. A buyer that was already called is not
  // called again, because EndPurchase has emptied callbackPay.
  if (!Attempt([&] { isTestIAP ? FakeProcessPurchase() : BuyProductID(*product); })) FailPurchase();
}

void IAPManager::BuyProductID(const Product& product) {
  if (!product.availableToPurchase) {
    Log::Warning(
        "[IAP] BuyProductID: FAIL. Not purchasing product, either is not found or is not available "
        "for purchase");
    return FailPurchase();
  }
  Utils::Log(fmt::format("[IAP] Purchasing product asychronously: '{}'", productId));
  m_StoreController->InitiatePurchase(product);
}

// Stands in for the store when isTestIAP is set: it succeeds at once, without a ProcessPurchase
// call.
void IAPManager::FakeProcessPurchase() {
  if (const PayCallback buyer = EndPurchase()) {
    buyer(true, productId);
  } else {
    Utils::Log("[IAP] Restore purchase id: " + productId);
  }
  Utils::Log(fmt::format("[IAP] ProcessPurchase: PASS. Product: '{}'", productId));
}

PurchaseProcessingResult IAPManager::ProcessPurchase(const Product& product) {
  const PayCallback buyer = EndPurchase();
  // Taken from the delivered product, since a restored purchase has no preceding Buy to set it.
  productId = product.definition.id;
  const bool granted = Attempt([&] {
    if (buyer) return buyer(true, product.definition.id);
    Utils::Log("[IAP] Restore purchase id: " + productId);
    productIdRestore.push_back(productId);
    // It has been paid for, perhaps just before the game was closed.
    RestoreItem();
  });
  // Complete is returned only when the grant ran without throwing. Otherwise Pending tells the
  // store that the purchase is not settled.
  if (!granted) return PurchaseProcessingResult::Pending;
  Utils::Log(fmt::format("[IAP] ProcessPurchase: PASS. Product: '{}'", productId));
  return PurchaseProcessingResult::Complete;
}

void IAPManager::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
  Log::Info(fmt::format("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}",
                        product.storeSpecificId, NameOf(reason)));
  if (const StoreExtensions* history = m_StoreExtensionProvider) {
    Log::Info("Store specific error code: " + history->LastErrorCode());
    if (const auto description = history->LastFailureDescription()) {
      Log::Info("Purchase failure description message: " + *description);
    }
  }
  FailPurchase();
}

// Clears the state before the caller runs the callback, so a buyer may start its next purchase
// from inside it.
IAPManager::PayCallback IAPManager::EndPurchase() {
  m_PurchaseInProgress = false;
  return std::exchange(callbackPay, nullptr);
}

void IAPManager::FailPurchase() {
  // A failed purchase reports an empty id, so the buyer must look at the flag first.
  if (const PayCallback buyer = EndPurchase()) buyer(false, "");
}

void IAPManager::RestorePurchases() {
  if (!m_StoreController) return Log::Warning("[IAP] RestorePurchases FAIL. Not initialized.");
  m_StoreExtensionProvider->RestoreTransactions(
      [this](bool success) { OnTransactionsRestored(success); });
}

void IAPManager::OnTransactionsRestored(bool success) {
  Utils::Log(fmt::format("Transactions restored.{}", success ? "True" : "False"));
  // Runs whatever the result, as it acts only on ids that ProcessPurchase has recorded.
  RestoreItem();
}

void IAPManager::RestoreItem() {
  // Any number of matches has the same effect, so repeated restores do no harm. Other restored ids
  // change nothing here.
  if (std::ranges::count(productIdRestore, ProductId::PackageNoAds) == 0) return;
  GameManager::Instance()->dataCreatePlayer.isRemoveAds = true;
  GameManager::Instance()->SaveDataCreatePlayer();
}

// An empty id gives an empty string silently; an unknown one, or any id before initialization,
// also logs a warning.
std::string IAPManager::GetPriceStringById(const std::string& id) const {
  if (id.empty()) return "";
  if (const Product* product = FindProduct(id)) return product->localizedPriceString;
  Log::Warning("The store has no such product: " + id);
  return "";
}

std::string IAPManager::ChangeNumberInPriceLocal(std::string_view /*idStore*/, float /*multiplier*/,
                                                 float priceDolar) {
  // Always two decimals: 4.5 becomes "$4.50".
  return fmt::format("${:.2f}", priceDolar);
}

}  // namespace lantern
