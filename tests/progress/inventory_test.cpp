/*
 * Checks the save document, a text of nodes and fields in the pref inventory_db, through the
 * settings, coins, levels and powerups read from it. The document is read on first use, so a test
 * that needs its own text or locale sets it before touching a value. Restart drops what was only
 * in memory, and later reads show what had been saved.
 */
#include "progress/inventory.h"

#include <gmock/gmock.h>

#include "core/events.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "support/test_world.h"

namespace lantern::Inventory {
namespace {

using testing::ElementsAre;

class SaveDocument : public testing::Test {
 protected:
  TestWorld world_;
};

TEST_F(SaveDocument, AFirstStartStoresTheDefaults) {
  // Has to come before the first read, which creates the document and stores the language: fr_CA
  // gives the Lang of 6 below.
  world_.device.locale = "fr_CA";
  EXPECT_EQ(BGVolume(), 0.4f);
  EXPECT_TRUE(Notifications());
  EXPECT_EQ(SelectedWeapon(), "FISTS");
  EXPECT_EQ(Prefs::GetString("inventory_db"),
            "<CML Header>\n\t[Version]2.1\n"
            "<Shamus>\n\t[id]1\n"
            "<Powerups>\n\t[id]2\n"
            "<Stock>\n\t[id]3\n"
            "<Weapons>\n\t[id]4\n\t[FISTS]1\n"
            "<WOW>\n\t[id]5\n"
            "<Played>\n\t[id]6\n"
            "<Won>\n\t[id]7\n"
            "<Continued>\n\t[id]8\n"
            "<Data>\n\t[id]9\n\t[Lang]6\n"
            "<Coins>\n\t[id]10\n\t[value]0\n"
            "<Stats>\n\t[id]11\n\t[Level]1\n"
            "<Settings>\n\t[id]12\n\t[BGVol]0.4\n\t[SFXVol]1\n\t[Notify]1\n\t[AutoEquip]1\n"
            "\t[autoLoginGooglePlay]1\n"
            "<Stars>\n\t[id]13\n"
            "<Achievements>\n\t[id]14\n");
  // Having no document is not the same as having an unreadable one, so nothing is kept aside.
  EXPECT_FALSE(Prefs::HasKey("inventory_db.unreadable"));
}

TEST_F(SaveDocument, OnlyWhatWasSavedSurvivesARestart) {
  // This number does not fit a float, and 5,000,000,000 does not fit 32 bits, so a detour through
  // either type would show after the restart.
  Coins.Set(16'777'217);
  MysteryTimer.Set(5'000'000'000);
  FirstIntroMessage.Set(false);
  SetLevelWon(7);
  SetLevelScore(7, 1200);
  UnlockLevel(8);
  // No save follows this before the restart, so it is lost and Kills reads 0 again.
  Kills.Add(1);
  UnlockLevel(3);  // Already open, so this saves nothing.
  world_.Restart();

  EXPECT_EQ(Coins(), 16'777'217);
  EXPECT_EQ(MysteryTimer(), 5'000'000'000);
  EXPECT_FALSE(FirstIntroMessage());
  // The field is stored the other way round: a FirstIntroMessage of false is kept as 1.
  EXPECT_EQ(Value("Data", "FI"), "1");
  EXPECT_TRUE(LevelWon(7));
  EXPECT_FALSE(LevelPlayed(7));
  EXPECT_EQ(LevelScore(7), 1200);
  EXPECT_EQ(StagesUnlocked(), 8);
  EXPECT_EQ(Kills(), 0);
}

TEST_F(SaveDocument, AnUnreadableOneIsKeptAside) {
  Prefs::SetString("inventory_db", "Coins 9000");
  // This first read finds text without a single node, falls back to the default level and keeps
  // the old text under a second key.
  EXPECT_EQ(Level(), 1);
  EXPECT_EQ(Prefs::GetString("inventory_db.unreadable"), "Coins 9000");
}

TEST_F(SaveDocument, ALostLineBreakDoesNotUndoLaterSaves) {
  // Coins appears twice, once run together with other nodes and once on its own line with 5.
  // Whichever one Set changes, the saved document must read back as 10,000.
  Prefs::SetString("inventory_db", "<CML Header>\n<Stock><Won><Coins>\n<Coins>value=5");
  Coins.Set(10'000);
  SaveInventory();
  world_.Restart();
  EXPECT_EQ(Coins(), 10'000);
}

TEST_F(SaveDocument, OneThatLacksNodesStillWorks) {
  Prefs::SetString("inventory_db", "<CML Header>\n<Stats>Level=-4;LvHP=-1");
  // Stored values below the range are raised on reading: Level from -4 to 1, and LvHP on the next
  // line from -1 to 0.
  EXPECT_EQ(Level(), 1);
  EXPECT_EQ(LevelHP(), 0);
  // The document has no node for slots or stock, so these calls must manage without one. A stock
  // of 0 then empties the slot again.
  ClearPowerupSlot(0);
  SetPowerup(0, "FREEZE");
  SetPowerupStock("FREEZE", 0);
  EXPECT_EQ(GetPowerup(0), "");
}

TEST_F(SaveDocument, TheExactPriceIsEnoughAndEveryBalanceIsAnnounced) {
  WVKEvents& hub = Object::Create("Events").Add<WVKEvents>();
  std::vector<int> balances;
  hub.onGoldUpdated.Add(&hub, [&balances](int coins) { balances.push_back(coins); });
  Object::Create("WVKIAP(Clone)");  // With the popup already open, no second one is made.

  GetVirtualCurrency(10);
  EXPECT_FALSE(PayOrDoIAP(11));
  EXPECT_TRUE(PayOrDoIAP(10));
  // The refused price of 11 announces nothing. The 10 coins received and the 0 left after paying
  // are the only two balances.
  EXPECT_THAT(balances, ElementsAre(10, 0));
}

TEST_F(SaveDocument, EquippedSlotsCloseUpWhenOneRunsOut) {
  const std::string ids[] = {"FREEZE", "BLIZZARD", "ACIDRAIN", "BERSERKER"};
  for (int slot = 0; slot < kPowerupSlots; ++slot) {
    SetPowerup(slot, ids[slot]);
    // The stocks are 1, 2, 3 and 4, so each slot can be told by its number.
    SetPowerupStock(ids[slot], slot + 1);
  }
  SetPowerupStock("BLIZZARD", 0);
  EXPECT_THAT((std::vector{GetPowerup(0), GetPowerup(1), GetPowerup(2), GetPowerup(3)}),
              ElementsAre("FREEZE", "ACIDRAIN", "BERSERKER", ""));
  EXPECT_FALSE(Stock()->Has("BLIZZARD"));
  // ACIDRAIN moved from slot 2 to slot 1 and brought its stock of 3 with it.
  EXPECT_EQ(GetPowerupStock(1), 3);

  SetPowerupStock("LIGHTSTORM", 2);
  SetPowerupStock("LIGHTSTORM", 0);
  EXPECT_EQ(GetPowerupStock("LIGHTSTORM"), 2) << "only an equipped powerup loses its stock";
}

TEST_F(SaveDocument, APowerupsNodeDescribesItAtItsLevel) {
  Level.Set(34);
  const auto describe = [](const std::string& id, bool owned) {
    if (owned) UpdatePowerupLevel(id, 1);
    UpdatePowerup(id);
    std::string fields;
    for (const auto& [key, value] : inventory().GetFirstNodeOfType(id)->defined) {
      // Fields are joined in the order the node gives them, so the strings below fix that order as
      // well as the values.
      if (key != "id" && key != "LevelRequired") fields += key + "=" + value + " ";
    }
    return fields;
  };
  // A powerup that is not owned stays at level 0, and its damage, duration and cost are absent
  // rather than 0.
  EXPECT_EQ(describe("FREEZE", false), "Level=0 LoopBeforeDestroy=0 AttackAll=false ");
  EXPECT_EQ(
      describe("BLIZZARD", true),
      "Level=3 LoopBeforeDestroy=5 AttackAll=true AttackDamage=24 Duration=1 EquipCost=2000 ");
  EXPECT_EQ(describe("ICEDAMMULTIPLY", true),
            "Level=3 LoopBeforeDestroy=0 AttackAll=false TimerOnHero=true AttackDamage=400 "
            "Duration=4 EquipCost=2000 ");
  // Updating this id must not create a node for it.
  UpdatePowerup("HALFDAMAGE");
  EXPECT_FALSE(HasNode("HALFDAMAGE"));
}

}  // namespace
}  // namespace lantern::Inventory
