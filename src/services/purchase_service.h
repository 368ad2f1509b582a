// What the game needs of an in-app purchase service. All calls and reports are on the main thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lantern {

enum class ProductType { Consumable, NonConsumable };
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason { UserCancelled, DuplicateTransaction, PaymentDeclined, Unknown };
// A pending purchase is reported again at a later start.
enum class PurchaseProcessingResult { Complete, Pending };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
  // By the name of the store.
  std::map<std::string, std::string> storeIds;
  bool enabled = true;
};

struct Product {
  ProductDefinition definition;
  std::string storeSpecificId;
  std::string localizedPriceString;
  double localizedPrice = 0;
  bool availableToPurchase = false;
};

class StoreController {
 public:
  virtual ~StoreController() = default;
  virtual const std::vector<Product>& products() const = 0;
  virtual void InitiatePurchase(const Product& product) = 0;
};

// What a store offers beyond buying.
class StoreExtensions {
 public:
  virtual ~StoreExtensions() = default;
  // Reports everything that is owned as a purchase, then calls `done`.
  virtual void RestoreTransactions(std::function<void(bool success)> done) = 0;
  virtual std::string LastErrorCode() const = 0;
  virtual std::optional<std::string> LastFailureDescription() const = 0;
};

class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
  // Both last as long as the service.
  virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;
};

class PurchaseService {
 public:
  static std::unique_ptr<PurchaseService> Connect();
  virtual ~PurchaseService() = default;

  virtual std::string_view StoreName() const = 0;
  virtual void Initialize(StoreListener& listener, std::vector<ProductDefinition> products) = 0;
};

}  // namespace lantern
