/*
 * Exercises the wallet, ResourcesUtil, on top of a loaded player record. Changes are made through
 * the wallet and then looked for in four places: its own balances, the record in the store, the
 * gold event and the analytics file. The player must be loaded before the wallet is used, and
 * again after a restart.
 */
#include <gmock/gmock.h>

#include "core/event_dispatcher.h"
#include "core/files.h"
#include "core/game_manager.h"
#include "core/utility_game.h"
#include "progress/resources_util.h"
#include "services/tracking.h"
#include "support/test_world.h"

namespace lantern {
namespace {

using enum TypeResources;
using testing::HasSubstr;

class Wallet : public testing::Test {
 protected:
  void SetUp() override { GameManager::Instance()->LoadPlayerCreated(); }
  static ResourcesUtil& wallet() { return *ResourcesUtil::Instance(); }
  // Parsed afresh from the store, so it shows what has been saved and not what the wallet holds in
  // memory.
  static NineHill::Inventory Stored() { return UtilityGame::LoadDataCreatePlayer().inventoryNew; }

  // Built as a member of the fixture, so it is there before SetUp loads the player.
  TestWorld world_;
};

TEST_F(Wallet, GoldIsAnnouncedSavedAndNeverSpentBelowZero) {
  int announcements = 0;
  EventDispatcherExtension::RegisterListener(EventID::ChangeGold,
                                             [&](auto&&...) { ++announcements; });

  // Not saved by itself. The gem that follows is saved, and as the record is stored whole, the 50
  // gold go with it.
  wallet().AddResource(Item("Resources:Gold:50"), "chest", /*isBuy=*/false, /*isSave=*/false);
  wallet().AddResource(Item("Resources:Gem:1"), "chest");
  EXPECT_EQ(announcements, 1);
  EXPECT_EQ(Stored().resources.at(0).value, 50);
  EXPECT_TRUE(wallet().CheckResource(Resources, 0, 50));
  EXPECT_FALSE(wallet().CheckResource(Resources, 0, 51));
  // An item of type None costs nothing, so having 50 is no obstacle.
  EXPECT_TRUE(wallet().CheckResource(None, 0, 51));

  // Taking 80 from 50 leaves 0 and not -30. Without a save the store still says 50.
  wallet().SubResource(Resources, 0, 80, "shop", "", /*save=*/false);
  EXPECT_EQ(wallet().GetResourceGold(), 0);
  EXPECT_EQ(wallet().GetResourceGem(), 1);
  EXPECT_EQ(Stored().resources.at(0).value, 50);
}

TEST_F(Wallet, ArtifactsStackAndSurviveARestart) {
  wallet().AddResource(
      UtilityGame::GetItemsFromString("Artifact:7:2~Artifact:7:3~Fragment:7:1~None:7:9"), "chest");
  wallet().SubResource(Item("Fragment:7:4"), "forge");
  wallet().SubResource(Item("None:7:4"), "forge");
  world_.Restart();
  GameManager::Instance()->LoadPlayerCreated();

  ASSERT_EQ(wallet().GetResourceArtifact().size(), 1U);
  // The two entries for artifact 7 become one with 2 + 3 fragments.
  EXPECT_EQ(wallet().GetResourceArtifact()[0].fragment, 5);
  // Unlike gold, fragments may go into debt: 1 - 4 = -3.
  EXPECT_EQ(wallet().GetResource(Fragment)->GetValue(7), -3);
}

TEST_F(Wallet, EveryChangeIsReported) {
  wallet().AddResource(Item("Resources:Gold:50"), "shop", /*isBuy=*/true);
  wallet().SubResource(Item("Resources:Gem:2"), "forge");
  // Reports are cached first, so they have to be pushed and a frame run before the file is read.
  Analytics().PushEventCachedToServer();
  world_.Step();
  EXPECT_THAT(
      ReadWholeFile(Launch().data_folder + "/analytics.jsonl").value_or(""),
      testing::AllOf(
          HasSubstr(R"("Resources","item_name":"Gold","source":"shop","value":50,"type":"Buy")"),
          HasSubstr(R"("item_name":"Gem","source":"forge","value":2,"type":"Spend")")));
}

}  // namespace
}  // namespace lantern
