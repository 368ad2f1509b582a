// The purchase service of this build. No money moves. What is owned is kept in the preferences, so
// that it is stored in the same commit as whatever the game grants for it.
#include "engine/prefs.h"
#include "services/iap_manager.h"
#include "standins/overlay.h"
#include "standins/purchase_sheet.h"
#include "text/card_texts.h"

namespace lantern::standins {
namespace {

constexpr double kPrice = 2.99;
constexpr char kPriceText[] = "$2.99";

// The id "gems" gives the key "store_owns_gems". Another prefix would lose sight of purchases
// already saved.
std::string OwnedKey(const Product& product) { return "store_owns_" + product.definition.id; }
bool IsOwned(const Product& product) { return Prefs::GetInt(OwnedKey(product)) != 0; }

// The no-ads package has a title in the card texts; other products are shown by their id.
Offer OfferOf(const Product& product) {
  if (product.definition.id == ProductId::PackageNoAds) {
    return {CardText("store_no_ads"), "icons/no_ads", product.localizedPriceString};
  }
  return {product.definition.id, "icons/gift", product.localizedPriceString};
}

// The controller and extension interfaces are private bases, so outside code reaches them through
// the references that OnInitialized hands to the listener.
class LocalStore final : public PurchaseService, StoreController, StoreExtensions {
 public:
  std::string_view StoreName() const override { return "Local"; }

  void Initialize(StoreListener& listener, std::vector<ProductDefinition> definitions) override {
    // Kept as a plain pointer, so the listener must outlive the store's reports to it.
    listener_ = &listener;
    products_.clear();
    for (const ProductDefinition& definition : definitions) {
      products_.push_back({.definition = definition,
                           .storeSpecificId = definition.id,
                           .localizedPriceString = kPriceText,
                           .localizedPrice = kPrice,
                           .availableToPurchase = definition.enabled});
    }
    Later([this] {
      if (products_.empty()) {
        return listener_->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
      }
      // The listener gets the controller first and the owned products second, so it is set up by
      // the time ProcessPurchase reaches it.
      listener_->OnInitialized(*this, *this);
      ReportOwned();
    });
  }

  const std::vector<Product>& products() const override { return products_; }

  void InitiatePurchase(const Product& product) override {
    // Only non-consumables are ever marked as owned, so a consumable passes this test and can be
    // bought again.
    if (IsOwned(product)) {
      return Later([this, product] {
        Fail(product, PurchaseFailureReason::DuplicateTransaction, "AlreadyOwned");
      });
    }
    // The product is captured by copy, because the reference may point into products_, which
    // another Initialize would clear.
    AskToPurchase(OfferOf(product), [this, product](bool confirmed) {
      if (!confirmed) return Fail(product, PurchaseFailureReason::UserCancelled, "Cancelled");
      if (product.definition.type == ProductType::NonConsumable) {
        Prefs::SetInt(OwnedKey(product), 1);
      }
      // The mark above and the goods granted here go out in the one Flush below. A Flush between
      // them could leave a product owned without its goods.
      listener_->ProcessPurchase(product);
      Prefs::Flush();
    });
  }

  void RestoreTransactions(std::function<void(bool success)> done) override {
    Later([this, done] {
      ReportOwned();
      done(true);
    });
  }

  std::string LastErrorCode() const override { return last_error_; }
  std::optional<std::string> LastFailureDescription() const override { return std::nullopt; }

 private:
  // Owned products take the same path as new sales, at every start and every restore, so the
  // listener must bear ProcessPurchase for something it has already granted.
  void ReportOwned() {
    for (const Product& product : products_) {
      if (IsOwned(product)) listener_->ProcessPurchase(product);
    }
  }

  void Fail(const Product& product, PurchaseFailureReason reason, std::string code) {
    // Stored before the listener is told, so its handler can read LastErrorCode. A later success
    // does not clear it.
    last_error_ = std::move(code);
    listener_->OnPurchaseFailed(product, reason);
  }

  StoreListener* listener_ = nullptr;
  std::vector<Product> products_;
  std::string last_error_ = "None";
};

}  // namespace
}  // namespace lantern::standins

std::unique_ptr<lantern::PurchaseService> lantern::PurchaseService::Connect() {
  return std::make_unique<standins::LocalStore>();
}
