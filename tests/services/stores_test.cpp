#include <gmock/gmock.h>

#include "core/events.h"
#include "core/game_manager.h"
#include "engine/input.h"
#include "engine/takeover.h"
#include "services/iap_manager.h"
#include "services/native.h"
#include "standins/modes.h"
#include "started_services.h"

namespace lantern {
namespace {

using standins::SetStoreMode;
using standins::StoreMode;
using namespace testing;

class Stores : public Test, public StartedServices {
 protected:
  // The callback grants the goods and saves the record in one go. Because of `|=`, a later refusal
  // cannot take away what is already owned.
  void Buy(const std::string& product = ProductId::PackageNoAds) {
    IAPManager::Instance().Buy(product, [this](bool success, const std::string& /*id*/) {
      answers.push_back(success);
      player().isRemoveAds |= success;
      GameManager::Instance()->SaveDataCreatePlayer();
    });
  }

  std::vector<bool> answers;
};

TEST_F(Stores, CancelledPurchaseCanBeTriedAgainButNotPaidTwice) {
  Buy();
  // Asked while the first purchase is still open, this one is only logged and never answered: the
  // cancelled sheet leaves a single false.
  Buy();
  Wait(1);
  Tap("CancelButton");
  Step();
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_THAT(log, Contains("Please wait, purchase in progress"));

  Buy();
  Wait(1);
  Tap("ConfirmButton");
  Step();
  // The product is owned by now, so no sheet opens and the answer is a refusal.
  Buy();
  EXPECT_FALSE(Takeover::InForce());
  Step();
  EXPECT_THAT(answers, ElementsAre(false, true, false));
}

TEST_F(Stores, NoCommitHoldsThePaymentWithoutTheGoods) {
  SetStoreMode(StoreMode::kConfirm);
  Buy();
  for (int frame = 0; frame < 10; ++frame) {
    Step();
    // Reads the saved record, not the one in memory, because only the saved one would survive a
    // kill. In each frame the store's ownership mark and the record's flag must be both there or
    // both missing.
    const auto& record = std::get<std::string>(prefs.values.at("dataCreatePlayerObscured"));
    EXPECT_EQ(prefs.values.contains(std::string("store_owns_") + ProductId::PackageNoAds),
              DataCreatePlayer::FromJson(record)->isRemoveAds);
  }
  EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(Stores, PurchaseComesBackWhenTheRecordHasLostIt) {
  SetStoreMode(StoreMode::kConfirm);
  Buy();
  Step(5);
  // The store still knows of the purchase, so start-up must set the flag again. Further down,
  // RestorePurchases does the same without a restart.
  player().isRemoveAds = false;
  Restart();
  StartUp();
  EXPECT_TRUE(player().isRemoveAds);

  player().isRemoveAds = false;
  IAPManager::Instance().RestorePurchases();
  Step();
  EXPECT_TRUE(player().isRemoveAds);
}

TEST_F(Stores, UnknownProductOrUnreadyStoreIsRefusedWithoutAnAnswer) {
  Buy("no.such.thing");
  Restart();
  // Comes after the restart but before any start-up, so there is no store to ask yet.
  Buy();
  Step(5);
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_THAT(log,
              IsSupersetOf({"No product has id no.such.thing", "Purchasing is not initialized"}));
}

TEST_F(Stores, PurchaseThatNeverReachesTheStoreDoesNotHoldUpTheNext) {
  struct BrokenStore final : StoreController, StoreExtensions {
    const std::vector<Product>& products() const override { return shelf; }
    void InitiatePurchase(const Product&) override { throw std::runtime_error("no connection"); }
    void RestoreTransactions(std::function<void(bool)>) override {}
    std::string LastErrorCode() const override { return ""; }
    std::optional<std::string> LastFailureDescription() const override { return {}; }

    std::vector<Product> shelf{1};
  } store;
  store.shelf[0].definition.id = ProductId::PackageNoAds;
  // One object plays both the controller and the extensions.
  IAPManager::Instance().OnInitialized(store, store);

  // The three attempts fail or succeed in different ways: the product is not available, then the
  // store throws, then test mode grants the purchase without help from this store. Each is
  // answered, so none blocks the next.
  Buy();
  store.shelf[0].availableToPurchase = true;
  Buy();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no connection")));
  IAPManager::Instance().SetIsTestIAP(true);
  Buy();
  EXPECT_THAT(answers, ElementsAre(false, false, true));
}

TEST_F(Stores, HostAnswersForACoinPackThroughTheHub) {
  auto& hub = Object::Create("Events").Add<WVKEvents>();
  std::vector<std::string> heard;
  hub.onItemPurchaseSuccess.Add(&hub,
                                [&](const std::string& id) { heard.push_back("paid " + id); });
  hub.onItemPurchaseFailed.Add(&hub,
                               [&](const std::string& id, int) { heard.push_back("no " + id); });
  ASSERT_TRUE(WVKNative::IsStoreLoaded());

  // Items are numbered from 0 but product ids from 1: item 0 is coin pack 1 and item 2 is coin
  // pack 3.
  WVKNative::BuyItem(0);
  Input::QueueKey("escape");
  Step(5);
  WVKNative::BuyItem(2);
  Wait(1);
  // Changing the mode while the sheet is open confirms the purchase that is waiting.
  SetStoreMode(StoreMode::kConfirm);
  Step(5);
  EXPECT_THAT(heard, ElementsAre("no wvkiap_coin_pack_1", "paid wvkiap_coin_pack_3"));
}

TEST_F(Stores, MessageBoxHoldsTheGameUntilItIsClosed) {
  WVKNative::ShowMessage("No network", "Try again later.", "");
  Wait(1);
  EXPECT_TRUE(Takeover::InForce());
  Tap("CloseButton");
  Step();
  EXPECT_FALSE(Takeover::InForce());
}

}  // namespace
}  // namespace lantern
