// The powerup screen and the slots under the board, by touch.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/enemy.h"
#include "battle/hero.h"
#include "battle/powerup_shop.h"
#include "battle/powerup_shop_views.h"
#include "data/db.h"
#include "engine/scene.h"
#include "frontend/modal_background.h"
#include "journey.h"
#include "level/level.h"
#include "progress/inventory.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Stock = std::vector<std::pair<std::string, int>>;

GameSetup MapSave() {
  GameSetup setup = journey::Save({journey::kMighty});
  setup.start = FrontEnd::kMap;
  return setup;
}

// Owns the table's first nine powerups. The newest come first, so the cards begin with
// LIGHTSTORM, FIREDAMMULTIPLY, FREEZE and LIGHTDAMMULTIPLY, and FIREBALLSTORM is alone on page 3.
class Collector : public Game {
 public:
  // The equipped ids fill the slots from 0 in the order given. Guidance stands at 4 because at 3
  // the powerup screen opens as a guided visit without a BackButton. Two unlocked levels make
  // Level_2 playable. Return comes last, so that the game starts again from all this and the test
  // begins on the map.
  explicit Collector(int coins, const Stock& equipped = {}) : Game(MapSave()) {
    for (int row = 0; row < 9; ++row) Inventory::UpdatePowerupLevel(DB::POWERUPS()[row].ID, 1);
    for (int slot = 0; const auto& [id, units] : equipped) {
      Inventory::SetPowerup(slot++, id);
      Inventory::SetPowerupStock(id, units);
    }
    Inventory::Coins.Set(coins);
    Inventory::ShamusPowerupGuidance.Set(4);
    Inventory::UnlockLevel(2);
    Return();
  }

  void Return() {
    Restart();
    Tap("StartButton");
  }

  void OpenFromTheMap() {
    Tap("PowerupsButton");
    WaitForControl("EquipButton");
  }

  // Must be called on the map. The powerup screen comes between the level's window and the fight,
  // and the ContinueButton tapped here is the one that leaves it.
  void GoToBattle() {
    Tap("Level_2");
    Tap("ToBattleButton");
    Tap("ContinueButton");
    WaitForTurn();
  }

  void WaitForTurn() {
    WaitFor("scene", "_3_GameScene");
    // The condition also acts: whenever it is asked, it taps away the speech bubbles in reach,
    // whose button is called ContinueButton too. Without that the player's turn might never come.
    ASSERT_TRUE(StepUntil([this] {
      for (const Vec2 speech_bubble : InReach("ContinueButton")) TapAt(speech_bubble);
      return journey::IsPlayersTurn(*this);
    }));
    Wait(0.5f);
  }

  // Of the controls of that name that are in reach.
  void TapNth(std::string_view name, int index) {
    Wait(0.5f);
    // The index counts only what is in reach at this moment, so it shifts when a button before it
    // goes away. With too few buttons, at() throws and the test fails there.
    TapAt(InReach(name).at(index));
  }

  static std::vector<Vec2> InReach(std::string_view name) {
    std::vector<Vec2> centres;
    for (const SeenControl& control : VisibleControls()) {
      if (control.name == name && control.reachable) centres.push_back(control.rect.centre());
    }
    return centres;
  }
};

// What is equipped, as it would be found after a crash.
Stock Saved() {
  // Loads the inventory afresh from the save, so a trade that had not been written would be
  // missing from the result. Empty slots are left out below, so a place in the result is not
  // always a slot number.
  Inventory::LoadInventory(true);
  Stock equipped;
  for (int slot = 0; slot < Inventory::kPowerupSlots; ++slot) {
    const std::string id = Inventory::GetPowerup(slot);
    if (!id.empty()) equipped.emplace_back(id, Inventory::GetPowerupStock(id));
  }
  return equipped;
}

TEST(PowerupScreen, PagesThroughTheOwnedPowerups) {
  Collector game(0);
  game.OpenFromTheMap();
  // Nine powerups at four to a page make 4 + 4 + 1, so three tabs, with a single card on the last
  // page.
  EXPECT_EQ(game.InReach("PageTab").size(), 3);
  EXPECT_TRUE(game.Shows("Freezes a foe for 4 turns"));
  EXPECT_FALSE(game.HasControl("PreviousPageButton"));

  game.Tap("NextPageButton");
  EXPECT_TRUE(game.Shows("Shield for 3 turns"));
  game.TapNth("PageTab", 2);
  EXPECT_EQ(game.InReach("EquipButton").size(), 1);
  EXPECT_FALSE(game.HasControl("NextPageButton"));

  // No level has been chosen, so the way on leads back.
  game.Tap("ContinueButton");
  game.WaitForControl("Level_2", 2);
}

TEST(PowerupScreen, BuysEquipsAndRefundsAndEachTradeIsSaved) {
  Collector game(20000);
  game.OpenFromTheMap();
  // Two units of the first card share one slot, and three more cards fill the other three. The
  // five units together cost 10000 of the 20000 coins, and the sixth tap, on the next page, must
  // cost nothing.
  for (const int card : {0, 0, 1, 2, 3}) game.TapNth("EquipButton", card);
  game.Tap("NextPageButton");
  game.TapNth("EquipButton", 0);  // There is no fifth slot.
  EXPECT_THAT(Saved(), ElementsAre(Pair("LIGHTSTORM", 2), Pair("FIREDAMMULTIPLY", 1),
                                   Pair("FREEZE", 1), Pair("LIGHTDAMMULTIPLY", 1)));
  EXPECT_EQ(Inventory::Coins(), 10000);

  game.TapNth("RefundButton", 0);
  // The first refund took one of two LIGHTSTORM units, so its slot stays. This one takes the only
  // FIREDAMMULTIPLY and empties the slot. Those behind it move up, and BLIZZARD, bought next,
  // comes last. Two refunds less one purchase turn 10000 coins into 12000, shown as 12K.
  game.TapNth("RefundButton", 1);
  game.TapNth("EquipButton", 0);
  const Stock expected{{"LIGHTSTORM", 1}, {"FREEZE", 1}, {"LIGHTDAMMULTIPLY", 1}, {"BLIZZARD", 1}};
  EXPECT_EQ(Saved(), expected);
  EXPECT_TRUE(game.Shows("12K"));

  game.Return();
  game.OpenFromTheMap();
  EXPECT_EQ(game.InReach("RefundButton").size(), 4);
  game.Tap("BackButton");
  EXPECT_EQ(Saved(), expected);
  // A powerup whose last unit was refunded leaves the stock altogether and is not kept there with
  // a count of zero.
  EXPECT_FALSE(Inventory::Stock()->Has("FIREDAMMULTIPLY"));
}

TEST(PowerupScreen, TooFewCoinsLeadToTheCoinShopAndTakeNoSlot) {
  Collector game(1999);
  game.Store("confirm");
  game.OpenFromTheMap();
  // FREEZE costs 2000, one coin more than there is. The tap opens the coin shop and equips
  // nothing, even after the pack is bought: the player has to tap again.
  game.TapNth("EquipButton", 2);
  EXPECT_THAT(Saved(), IsEmpty());
  game.Tap("Pack0");

  game.WaitForControl("EquipButton");
  game.TapNth("EquipButton", 2);
  EXPECT_EQ(Inventory::GetPowerup(0), "FREEZE");
  // The pack brings 10000 coins: 1999 + 10000 - 2000 leaves 9999.
  EXPECT_TRUE(game.Shows("9999"));
}

TEST(PowerupScreen, PassesOverIdsThatTheTableLacks) {
  Collector game(0, {{"RETIRED", 2}, {"FREEZE", 3}});
  // With a level of its own the unknown id counts as owned as well as equipped, so both the cards
  // and the slots have to pass over it.
  Inventory::UpdatePowerupLevel("RETIRED", 1);
  game.GoToBattle();
  EXPECT_THAT(Saved(), ElementsAre(Pair("FREEZE", 3)));
  EXPECT_EQ(game.InReach("UsePowerupButton").size(), 1);
}

TEST(PowerupScreen, AGuidedVisitHasNoWayBackButTheNextHas) {
  Collector game(0);
  Inventory::ShamusPowerupGuidance.Set(3);
  game.OpenFromTheMap();
  EXPECT_FALSE(game.HasControl("BackButton"));
  game.Tap("ContinueButton");

  game.Tap("Level_2");
  game.Tap("ToBattleButton");
  // This visit comes from a level's window and not from the map's button, so going back leads to
  // that window, which has to be closed before the map is in reach.
  game.WaitForControl("EquipButton");
  game.Tap("BackButton");
  game.Tap("CloseButton");
  game.WaitForControl("Level_2", 2);
}

TEST(PowerupScreen, TheLessonTurnsAnyTapIntoOneOnTheFirstCard) {
  Collector game(2000);
  game.OpenFromTheMap();
  ForcePowerupEq::SpawnInstance();
  game.Step();
  // This point is well away from the first card, yet the lesson must take the tap as one on that
  // card's button and buy LIGHTSTORM.
  game.TapAt({10, 500});
  EXPECT_THAT(Saved(), ElementsAre(Pair("LIGHTSTORM", 1)));
  game.WaitForControl("BackButton", 1);

  // From here the lesson leaves only the way on: neither going back nor giving the purchase back
  // is offered.
  HPowerup::_instance()->ForceContinue();
  EXPECT_FALSE(game.HasControl("BackButton") || game.HasControl("RefundButton"));
  game.Tap("ContinueButton");
  game.WaitForControl("Level_2", 2);
}

TEST(PowerupSlots, SpendTheirOwnUnitsAndNobodyElses) {
  Collector game(0, {{"FREEZE", 1}, {"BLIZZARD", 1}, {"LIGHTSTORM", 5}});
  game.GoToBattle();
  // The third slot goes first because using up FREEZE takes its button away and renumbers those
  // behind it.
  game.TapNth("UsePowerupButton", 2);
  game.TapNth("UsePowerupButton", 0);
  EXPECT_THAT(Saved(), ElementsAre(Pair("BLIZZARD", 1), Pair("LIGHTSTORM", 4)));
  // The second slot's powerup is by now the save's first.
  game.TapNth("UsePowerupButton", 0);
  EXPECT_THAT(Saved(), ElementsAre(Pair("LIGHTSTORM", 4)));

  journey::PlayChain(game);
  game.WaitFor("battle", "RUN_TO_TARGET");
  // Not TapNth, whose half second of waiting could outlast the hero's run. The tap has to fall
  // while it is not the player's turn, when it must spend nothing.
  game.TapAt(game.InReach("UsePowerupButton").at(0));
  EXPECT_THAT(Saved(), ElementsAre(Pair("LIGHTSTORM", 4)));
}

TEST(PowerupSlots, OpenTheScreenInEveryFightAndTheOpenerGetsThePurchase) {
  Collector game(4000);
  // `units` is also the number of the fight. Each fight buys one FREEZE for 2000 coins and uses
  // none, so the save holds 1 after the first and 2 after the second.
  for (const int units : {1, 2}) {
    game.GoToBattle();
    game.Tap("StoreButton");
    game.TapNth("EquipButton", 2);
    game.Tap("CloseButton");
    game.Wait(0.5f);
    EXPECT_THAT(Saved(), ElementsAre(Pair("FREEZE", units)));
    ASSERT_EQ(game.InReach("UsePowerupButton").size(), 1);
    EXPECT_LT(game.InReach("UsePowerupButton")[0].x, game.InReach("StoreButton")[0].x);

    journey::PlayChain(game);
    game.WaitFor("battle", "RUN_TO_TARGET", 5);
    game.Tap("PauseButton");
    game.Tap("QuitButton");
  }
}

// The revival's panel is still sliding away when the shops open over the fight.
TEST(PowerupSlots, OpenedAsTheRevivalLeavesTheyDoNotLockTheBoard) {
  Collector game(4000);
  game.GoToBattle();
  journey::PlayUntil(game, [&game] {
    if (journey::IsPlayersTurn(game)) {
      // Set anew on each of the player's turns, so that no chain can win the fight and the enemy's
      // next blow ends it.
      WVKLevel::currentlyTargetedEnemy()->SetCurrentHealth(100'000);
      WVKCharacterHero::SetCurrentHeroHealth(1);
    }
    return game.State()["screen"] == "LevelLose";
  });
  game.Ads("reward");
  game.Tap("RevialButton");
  // The coin shop opens on top of the powerup screen, so it takes two closings to get back to the
  // fight.
  for (const char* control : {"StoreButton", "BuyCoinsButton", "CloseButton", "CloseButton"})
    game.Tap(control);
  game.WaitForTurn();
  EXPECT_EQ(WVKModalBackground::popups_active(), 0);
  journey::PlayChain(game);
  // A chain that the board accepts ends the player's turn. If it is still their turn, something
  // was still holding the board.
  EXPECT_FALSE(journey::IsPlayersTurn(game)) << "the board took no chain";
}

TEST(PowerupSlots, ALevelThatEndsUnderTheScreenDoesNotLockTheNextBoard) {
  Collector game(0);
  game.GoToBattle();
  game.Tap("StoreButton");
  ASSERT_TRUE(HPowerup::shop_open());
  // The scene goes while the screen is open, so its CloseButton never gets a tap. The flag has to
  // fall all the same, or the next fight would begin as if the shop covered it.
  LoadScene("_1_WorldMap");
  game.Step();
  EXPECT_FALSE(HPowerup::shop_open());
}

}  // namespace
}  // namespace lantern
