/*
 * Plays the tutorial's two chains in order, and tries wrong, random and impatient input against
 * it. While a step is active only its own chain is accepted, and the tiles of that chain are the
 * ones lit. Other tests restart the fight partway and check that the tutorial resumes or, on
 * another level, stays out of the way.
 */
#include "board_fixture.h"
#include "engine/random.h"
#include "level/level.h"
#include "level/tutorial_manager.h"
#include "progress/player_data_prefs.h"

namespace lantern {
namespace {

using testing::IsEmpty;

// Four tiles leave an x3 in the last cell, {2, 2}, and the second chain runs through that cell.
const Cells kFirstChain = {{1, 0}, {2, 0}, {2, 1}, {2, 2}};
const Cells kSecondChain = {{3, 1}, {2, 2}, {3, 2}};

class Tutorial : public BoardFixture {
 protected:
  Tutorial() : BoardFixture(0) {}

  static Cells LitCells() {
    TileList lit;
    for (WVKTile* tile : WVKJewelsPanel::AllTiles()) {
      // Counts tiles in OverrideInactive as lit too, since they look playable.
      if (tile->CurrentTileState() != eTileActiveState::Inactive) lit.push_back(tile);
    }
    return CellsOf(lit);
  }
};

TEST_F(Tutorial, LeadsThroughTwoChainsAndThenLetsGo) {
  // The first drag leaves out the chain's first cell and the second stops one short of its end, so
  // neither may be played.
  Drag({{2, 0}, {2, 2}});
  Drag({{1, 0}, {2, 0}, {2, 1}});
  // Far longer than the ten seconds after which a hint would normally appear.
  game.Wait(25);
  EXPECT_EQ(WVKBOARDSTATE::CurrentState(), BoardState::ACCEPT_INPUT);
  EXPECT_EQ(LitCells(), kFirstChain);
  EXPECT_THAT(Board().clue, IsEmpty());

  Play(kFirstChain);
  // The tiles are indexed by row and then column, while the tutorial's cells are written column
  // first.
  EXPECT_EQ(game.State()["tiles"][2][2], "x3");
  EXPECT_EQ(game.State()["tiles"][1][3], "CANDY");
  EXPECT_EQ(game.State()["tutorial"].dump(), "[[3,1],[2,2],[3,2]]");
  EXPECT_THAT(LitCells(), testing::UnorderedElementsAreArray(kSecondChain));
  Drag(kSecondChain);
  EXPECT_EQ(WVKBOARDSTATE::comboSelected(), "x3");
  EXPECT_FALSE(TutorialManager::tutorial_active());
  EXPECT_FALSE(TutorialManager::Instance()->hand->active());
}

TEST_F(Tutorial, SurvivesAnyScribbling) {
  Dice dice(3);
  // The upper bounds are exclusive, so this picks from columns 0 to 4 and rows 0 to 3.
  const auto any_cell = [&] { return MPosition{dice.Range(0, 5), dice.Range(0, 4)}; };
  for (const Cells& chain : {kFirstChain, kSecondChain}) {
    const int step = TutorialManager::tutorialStep();
    for (int i = 0; i < 200 && WVKBOARDSTATE::CurrentState() == BoardState::ACCEPT_INPUT; ++i) {
      // Half of the drags begin on the chain's first cell, which makes partly correct chains
      // common.
      Drag({dice.Value() < 0.5f ? chain.front() : any_cell(), any_cell(), any_cell()});
      game.Step(dice.Range(0, 6));
    }
    game.Wait(0.2f);
    // The scribbles may have drawn the chain by chance.
    if (WVKBOARDSTATE::CurrentState() == BoardState::ACCEPT_INPUT) Drag(chain);
    ASSERT_THAT(TutorialManager::required_chain_tiles(), IsEmpty());

    // Impatient touches, all the way to the next step.
    const int moves = WVKLevel::RemainingMoves();
    // The condition has a side effect: in step 1 it touches a random cell each time it is tested.
    // In step 2 it returns true at once, as no further step follows.
    StepUntil([&] {
      if (step == 1) Drag({any_cell()});
      return step == 2 || WVKBOARDSTATE::CurrentState() == BoardState::ACCEPT_INPUT;
    });
    EXPECT_GE(WVKLevel::RemainingMoves(), moves - 1);
  }
  EXPECT_FALSE(TutorialManager::tutorial_active());
}

TEST_F(Tutorial, LeftHalfwayGoesOnWithAChainThatCanBePlayed) {
  RestartFight();
  ASSERT_EQ(TutorialManager::tutorialStep(), 2);
  // Enough attempts that a bonus tile would almost surely land on the second chain if those cells
  // were not spared.
  for (int i = 0; i < 100; ++i) Board().MakeBonusTile();
  Drag(kSecondChain);
  EXPECT_EQ(WVKBOARDSTATE::CurrentState(), BoardState::CALCULATE_DESTRUCTION);
}

TEST_F(Tutorial, LeftUnfinishedRestrictsNoOtherLevel) {
  PlayerDataPrefs::CURRENT_LEVEL.Set(3);
  RestartFight();
  EXPECT_FALSE(TutorialManager::Instance()->hand->active());
  Lay({"cc"});
  Play({{0, 0}, {1, 0}});
}

}  // namespace
}  // namespace lantern
