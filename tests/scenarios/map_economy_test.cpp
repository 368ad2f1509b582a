// The mystery chest and the coin shop of the world map, by touch.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/events.h"
#include "engine/scene.h"
#include "level/level.h"
#include "progress/game_clock.h"
#include "progress/inventory.h"
#include "progress/mystery_chest.h"
#include "services/coin_shop.h"
#include "services/native.h"
#include "support/game.h"

namespace lantern {
namespace {

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

// A game brought to the world map with a chosen number of stages won. Its steps can be repeated
// within a test, so a story may leave the map and return later.
class OnTheMap : public Game {
 public:
  explicit OnTheMap(int stages) : Game({.start = FrontEnd::kMap}) {
    Inventory::UnlockLevel(stages);
    // The stages are unlocked only after the base class has launched the game, so a restart is
    // needed to bring up the map with them.
    Return();
  }

  void Return(double seconds_away = 0) {
    Restart(seconds_away);
    Tap("StartButton");
    WaitForControl("BuyCoinsButton");
    Wait(1);
  }

  bool GiftIsWaiting() const { return Shows("Mystery Gift"); }

  void ClaimGift() {
    // A failed assertion leaves only this method. The test that called it goes on and reports what
    // follows from that.
    ASSERT_TRUE(StepUntil([this] { return GiftIsWaiting(); }, 6));
    Tap("ChestButton");
    Tap("ContinueButton");
  }

  bool CoinShopIsOpen() const { return Shows("Coin Shop"); }

  // As it would be found after a crash.
  static void ForgetUnsavedChanges() { Inventory::LoadInventory(true); }
};

// A gift of the stat kind raises one of the three, whichever it is, so tests look at the sum.
int StatLevels() { return Inventory::LevelAtt() + Inventory::LevelDef() + Inventory::LevelHP(); }

TEST(Chest, StaysAwayUntilTheFifthStage) {
  OnTheMap game(4);
  // Longer than the 6 seconds that ClaimGift allows for the first gift to be ready.
  game.Wait(7);
  EXPECT_FALSE(game.HasControl("ChestButton"));
  EXPECT_EQ(Inventory::MysteryTimer(), 0);
}

TEST(Chest, CountsDownPaysItsFirstGiftAndSavesAllOfItAtOnce) {
  OnTheMap game(5);
  game.clock.since_boot += 1e10;  // Far beyond 32 bits.
  // The timer holds the moment at which the gift is due, not the time that is left.
  Inventory::MysteryTimer.Set(WVKNTP::CurrentTime() + 4);
  game.Tap("ChestButton");
  EXPECT_TRUE(game.Shows("00:00:0"));
  EXPECT_EQ(Inventory::GiftCount(), 0);

  ASSERT_TRUE(game.StepUntil([&] { return game.GiftIsWaiting(); }, 5));
  game.Tap("ChestButton");
  // Reloading straight after the tap, before the message is closed, shows that coins, count and
  // new timer were already saved.
  game.ForgetUnsavedChanges();
  EXPECT_EQ(Inventory::Coins(), 1000);
  EXPECT_EQ(Inventory::GiftCount(), 1);
  EXPECT_NEAR(Inventory::MysteryTimer() - WVKNTP::CurrentTime(), kDay, 1);
  EXPECT_TRUE(game.Shows("You found 1000 coins!"));

  game.Tap("ContinueButton");
  // The next gift is a day away, so this tap must not pay.
  game.Tap("ChestButton");
  EXPECT_EQ(Inventory::GiftCount(), 1);
}

TEST(Chest, SlidesInAfterTheLevelThatEarnsIt) {
  OnTheMap game(4);
  Inventory::UnlockLevel(5);
  // With this off, the loading scene leads back to the map.
  WVKLevel::State().load_main_menu = false;
  LoadScene("_2_LoadScene");
  game.WaitFor("scene", "_2_LoadScene");
  game.WaitFor("scene", "_1_WorldMap");
  // The chest must still be out of reach at 0.8 seconds and be there with its countdown at 1.8.
  game.Wait(0.8f);
  EXPECT_FALSE(game.HasControl("ChestButton"));
  game.Wait(1);
  EXPECT_TRUE(game.Shows("00:00:0"));
  EXPECT_FALSE(FindObject("Sunburst")) << "it glows before its gift is ready";
}

TEST(Chest, PaysNothingWithoutAClock) {
  OnTheMap game(5);
  ASSERT_TRUE(game.StepUntil([&] { return game.GiftIsWaiting(); }, 6));
  // The clock goes only once the gift is waiting, so the tap meets a chest that is ready but has
  // no time to check.
  WVKNTP::Instance()->object().Destroy();
  game.Tap("ChestButton");
  EXPECT_TRUE(game.Shows("We could not check the time"));
  EXPECT_EQ(Inventory::GiftCount(), 0);
}

TEST(Chest, OpensWithTheHoursThatReallyPassWhateverTheDateIsSetTo) {
  OnTheMap game(5);
  game.ClaimGift();
  // Only the date jumps here. Had it counted, two days would have made the next gift ready, but
  // the countdown has lost no more than the moments played.
  game.clock.wall += 2 * kDay;
  game.Wait(1);
  EXPECT_TRUE(game.Shows("23:59:"));

  game.clock.wall += 2 * kDay;
  game.Return(kHour);
  EXPECT_TRUE(game.Shows("22:59:"));

  // With the hour before, this makes the full 24, although the date has been moved by four days in
  // between.
  game.Return(23 * kHour);
  EXPECT_TRUE(game.GiftIsWaiting());
}

TEST(Chest, CountsTheHoursForWhichTheDeviceWasOff) {
  OnTheMap game(5);
  game.ClaimGift();
  game.clock.wall += 10 * kHour;
  // A short time since boot and a new boot id tell of a restart, so the ten hours can be seen only
  // from the date. From 24 hours they leave just under 14.
  game.clock.since_boot = 30;
  game.clock.boot_id = "the next morning";
  game.Return();
  EXPECT_TRUE(game.Shows("13:59:"));
}

TEST(Chest, LaterGiftsAreCoinsOrOneStatLevelEvenBeyondTheTable) {
  OnTheMap game(5);
  // A count this high passes over the fixed first gift and goes far beyond the table.
  Inventory::GiftCount.Set(20000);
  constexpr int kDays = 12;
  for (int day = 0; day < kDays; ++day) {
    game.ClaimGift();
    game.clock.Advance(kDay);
  }
  EXPECT_GT(StatLevels(), 0);
  EXPECT_GT(Inventory::Coins(), 0);
  // A gift adds either 1000 coins or one level, so thousands and levels together must equal the
  // days: 7000 coins and 5 levels make 12.
  EXPECT_EQ(StatLevels() + Inventory::Coins() / 1000, kDays);
}

TEST(Chest, TheDrawFallsOnTheFirstRunningSumThatReachesIt) {
  using enum eWVKProbabilityOrder;
  // The running sums are 90 and 100. A draw of 90 is reached by the first, and 91 only by the
  // second.
  EXPECT_EQ(GiftKindAt({90, 10}, 90), COINS);
  EXPECT_EQ(GiftKindAt({90, 10}, 91), STAT);
  // No sum reaches 99 here, and the kind with a weight of 0 is still not chosen. In the next line
  // a draw of 0 likewise passes over the first kind, whose weight is 0.
  EXPECT_EQ(GiftKindAt({40, 0}, 99), COINS);
  EXPECT_EQ(GiftKindAt({0, 40}, 0), STAT);
}

TEST(CoinShop, APackIsPaidOnceCountedUpAndKept) {
  OnTheMap game(2);
  std::vector<int> counts;
  WVKEvents::Instance()->onFakeGoldUpdate.Add(WVKEvents::Instance().get(),
                                              [&counts](int count) { counts.push_back(count); });
  game.Store("confirm");
  game.Tap("BuyCoinsButton");
  game.Tap("Pack1");
  // There is no leaving, and no second order, while the store is being asked.
  game.Wait(0.5f);
  game.Key("escape");
  EXPECT_FALSE(game.HasControl("Pack0") || game.HasControl("CloseButton"));

  ASSERT_TRUE(game.StepUntil([&] { return !game.CoinShopIsOpen(); }, 10));
  // The display climbs in ten steps of 5000, and the full sum is then announced once more.
  EXPECT_THAT(counts, testing::ElementsAre(5000, 10000, 15000, 20000, 25000, 30000, 35000, 40000,
                                           45000, 50000, 50000));
  EXPECT_TRUE(game.Shows("50K"));
  // The coins must survive a reload, so the animation alone would not be enough.
  game.ForgetUnsavedChanges();
  EXPECT_EQ(Inventory::Coins(), 50000);
  game.WaitForControl("Level_1", 1);
}

TEST(CoinShop, ARefusalCostsNothingAndTheBackKeyLeaves) {
  OnTheMap game(2);
  game.Store("cancel");
  game.Tap("BuyCoinsButton");
  game.Key("escape");  // Too soon to count.
  game.Tap("Pack3");
  game.WaitForControl("CloseButton", 4);
  game.Key("escape");
  game.WaitForControl("Level_1", 1);
  EXPECT_EQ(Inventory::Coins(), 0);
}

TEST(CoinShop, ASecondOrderHardOnARefusalKeepsTheButtonsLocked) {
  OnTheMap game(2);
  game.Store("cancel");
  game.Tap("BuyCoinsButton");
  game.Tap("Pack3");
  game.WaitForControl("CloseButton", 4);
  game.Tap("Pack0");
  // The first order's refusal is still being wound up when the second is placed. Its unlocking
  // must not release the buttons for the second.
  game.Wait(1);
  EXPECT_FALSE(game.HasControl("CloseButton"));
}

TEST(CoinShop, GivesUpOnAStoreThatNeverAnswers) {
  OnTheMap game(2);
  game.Store("confirm");
  game.Tap("BuyCoinsButton");
  game.Tap("Pack0");
  // With nobody listening any more, the store's confirmation goes unheard, which to the shop looks
  // like silence.
  WVKEvents::Instance()->onItemPurchaseSuccess.Clear();
  // The shop must hold out for 89 seconds and give up before 91.
  game.Wait(89);
  EXPECT_FALSE(game.HasControl("CloseButton"));
  game.WaitForControl("CloseButton", 2);
  EXPECT_EQ(Inventory::Coins(), 0);
}

TEST(CoinShop, SaysWhyItCannotOpen) {
  OnTheMap game(2);
  game.device.online = false;
  game.Tap("BuyCoinsButton");
  EXPECT_TRUE(game.Shows("No Connection"));
  game.Key("escape");

  game.device.online = true;
  WVKNative::SetIsStoreLoaded(false);
  game.Tap("BuyCoinsButton");
  EXPECT_TRUE(game.Shows("Shop Not Ready"));
  game.Key("escape");

  // The test does not set the store back to loaded, so the shop has to become ready by itself
  // after the failed attempt.
  game.Tap("BuyCoinsButton");
  game.WaitForControl("Pack0", 1);
}

TEST(CoinShop, APackCompletedWhileItWasClosedIsPaidByEitherId) {
  TestWorld world;
  // The first two ids name one pack in different letter case and must both be paid, 100000 coins
  // each. The unknown id adds nothing.
  for (const char* id : {"wvkiap_coin_pack_3", "WVKIAP_COIN_PACK_3", "no such pack"})
    WVKIAP::AwardCoinsOnStartup(id);
  world.Restart();
  EXPECT_EQ(Inventory::Coins(), 200000);
}

}  // namespace
}  // namespace lantern
