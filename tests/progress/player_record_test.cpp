/*
 * Checks how the player record and its items are turned into text and back. UtilityGame saves and
 * loads the record as JSON under one Prefs key, with DataCreatePlayer doing the parsing; the tests
 * compare whole texts, so a renamed, reordered or dropped member shows up. Damaged input is tried
 * at two levels: a single bad member, and a text that cannot be read as a record.
 */
#include <gmock/gmock.h>

#include "core/utility_game.h"
#include "engine/prefs.h"
#include "support/test_world.h"

namespace lantern {
namespace {

constexpr std::string_view kKey = "dataCreatePlayerObscured";

TEST(PlayerRecord, ANewOneIsStoredInFull) {
  const TestWorld world;
  UtilityGame::SaveUserData(UtilityGame::LoadDataCreatePlayer());
  EXPECT_EQ(Prefs::GetString(kKey),
            R"({"createdTimestamp":0,"lastTimeLogin":{"Day":0,"Month":0,"Year":0,"Minutes":0,)"
            R"("Hours":0,"Second":0},"interstitialAds":0,"numberAds":0,"isRemoveAds":false,)"
            R"("testSegmentId":0,"inventoryNew":{"resources":[],"artifacts":[],"fragments":[]}})");
  EXPECT_EQ(TimeInGame().DateTime(), DateTime::Now());
}

TEST(PlayerRecord, EveryMemberComesBack) {
  // The timestamp does not fit in 32 bits, and the parts of the login time differ from one
  // another, so swapped members would be noticed.
  const std::string text =
      R"({"createdTimestamp":5000000000,"lastTimeLogin":{"Day":1,"Month":2,"Year":2003,"Minutes":4,)"
      R"("Hours":5,"Second":6},"interstitialAds":7,"numberAds":8,"isRemoveAds":true,)"
      R"("testSegmentId":3,"inventoryNew":{"resources":[{"type":1,"idItem":0,"value":50}],)"
      R"("artifacts":[{"type":2,"idItem":7,"idOnInventory":9,"fragment":2,"level":4}],)"
      R"("fragments":[]}})";
  const auto player = DataCreatePlayer::FromJson(text);
  ASSERT_TRUE(player);
  EXPECT_EQ(player->ToJson(), text);
  // The text lists day, month, year, minutes, hours; DateTime takes year, month, day, hours,
  // minutes.
  EXPECT_EQ(player->lastTimeLogin.DateTime(), (DateTime{2003, 2, 1, 5, 4, 6}));
}

TEST(PlayerRecord, OneBadMemberDoesNotCostThePurchase) {
  // 4294967298 is 2^32 + 2, so a careless cut to 32 bits would give segment 2 instead of the
  // default.
  const auto player = DataCreatePlayer::FromJson(
      R"({"numberAds":"x","testSegmentId":4294967298,"lastTimeLogin":3,"inventoryNew":{"resources":7},"isRemoveAds":true})");
  ASSERT_TRUE(player);
  EXPECT_EQ(player->ToJson(), DataCreatePlayer{.isRemoveAds = true}.ToJson());
}

TEST(PlayerRecord, AnUnreadableOneIsKeptAside) {
  const TestWorld world;
  // The first text breaks off in the middle of a word; the second is valid JSON but not an object.
  for (const char* text : {R"({"isRemoveAds":tr)", "[1]"}) {
    Prefs::SetString(kKey, text);
    EXPECT_EQ(UtilityGame::LoadDataCreatePlayer().ToJson(), DataCreatePlayer().ToJson());
    EXPECT_EQ(Prefs::GetString("dataCreatePlayerObscured.unreadable"), text);
  }
}

TEST(Items, AreReadFromText) {
  using enum TypeResources;
  EXPECT_THAT(
      UtilityGame::GetItemsFromString("Resources:Gem:30~Resources:4~Artifact:7:x~Fragment:Gem:2~"),
      testing::ElementsAre(Item(Resources, 1, 30), Item(Resources, 4, 0), Item(Artifact, 7, 0),
                           Item(Fragment, -1, 2), Item()));
}

}  // namespace
}  // namespace lantern
