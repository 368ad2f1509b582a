/*
 * Draws boards with Lay, drags across them and checks what a chain selects, counts, spends and
 * leaves behind. Cells are given as column, then row, counted from the top left. Chain and the
 * static attack counts show a chain while the finger is down; after the release, tests step the
 * game to a given board state, because clearing, falling and settling take many frames.
 */
#include "board_fixture.h"
#include "core/events.h"
#include "engine/animator.h"
#include "engine/image.h"
#include "engine/takeover.h"
#include "level/level.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kCandySlot = 1;

class Chains : public BoardFixture {
 protected:
  static int CandyCount() { return WVKBOARDSTATE::currentAttackCount()[kCandySlot]; }
};

TEST_F(Chains, LightUpInTheFrameOfTheTouchAndTakeEveryTileOfAQuickDrag) {
  Lay({"ccccc"});
  Press({0, 0});
  EXPECT_EQ(TileAt({0, 0}).tile_icon->sprite->name, "tiles/CANDY_lit");
  EXPECT_EQ(TileAt({0, 0}).wvktile_anim->state(), "Pick");

  // Only the far end is named, yet the chain must hold the three cells between as well, in the
  // order they were crossed.
  MoveThrough({{4, 0}});
  EXPECT_EQ(Chain(), (Cells{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));
  EXPECT_EQ(CandyCount(), 5);
  // The wait outlasts the eighth of a second that a fade takes, so the alphas have reached their
  // end values.
  game.Wait(0.2f);
  EXPECT_EQ(TileAt({5, 0}).Alpha(), 0.5f);
  EXPECT_EQ(TileAt({4, 0}).Alpha(), 1);
}

TEST_F(Chains, RunInAllEightDirectionsWithAnArrowBackToTheTileBefore) {
  Lay({"", ".ccc", ".ccc", ".ccc"});
  // Pairs each neighbour of {2, 2} with the z rotation of its arrow, going clockwise from the
  // left. The arrow points back to the centre: from {1, 2} that is to the right, 0 degrees, and
  // from {2, 1}, the cell above, it is straight down, -90.
  const std::pair<MPosition, float> kSteps[] = {
      {{1, 2}, 0},    {{1, 1}, -45},  {{2, 1}, -90},  {{3, 1}, -135},
      {{3, 2}, -180}, {{3, 3}, -225}, {{2, 3}, -270}, {{1, 3}, -315},
  };
  Press({2, 2});
  for (const auto& [cell, degrees] : kSteps) {
    MoveThrough({cell});
    EXPECT_EQ(Chain(), (Cells{{2, 2}, cell}));
    const Object& arrow = TileAt(cell).speed_lines->object();
    EXPECT_TRUE(arrow.active());
    EXPECT_EQ(arrow.rotation.z, degrees);
    // Stepping back onto the tile before drops the last one and hides its arrow. It also leaves
    // the chain at {2, 2} alone, which the next direction starts from.
    MoveThrough({{2, 2}});
    EXPECT_FALSE(arrow.active());
  }
}

TEST_F(Chains, JumpNoGapAndTakeNoOtherKind) {
  Lay({"cckc"});
  Press({0, 0});
  // The k at {2, 0} is refused, and the candy at {3, 0} is no neighbour of {1, 0}, so the chain
  // stays at two.
  MoveThrough({{3, 0}});
  EXPECT_EQ(Chain(), (Cells{{0, 0}, {1, 0}}));
}

TEST_F(Chains, HoldOneMultiplierAndGiveItUpWhenCutBack) {
  Lay({"cc4c3"});
  Press({0, 0});
  // The chain takes the x4 and the candy after it but refuses the x3, since it already holds a
  // multiplier. The x4 counts as candy, which makes four.
  MoveThrough({{4, 0}});
  EXPECT_EQ(CandyCount(), 4);
  EXPECT_EQ(WVKBOARDSTATE::comboSelected(), "x4");

  // Returning to {1, 0} cuts off everything after it, the multiplier included, so the count falls
  // from 4 to 2.
  MoveThrough({{1, 0}});
  EXPECT_EQ(Chain(), (Cells{{0, 0}, {1, 0}}));
  EXPECT_EQ(CandyCount(), 2);
  EXPECT_EQ(WVKBOARDSTATE::comboSelected(), "");
  EXPECT_FALSE(TileAt({2, 0}).isSelected);
}

TEST_F(Chains, OfOneTileAreUndoneWithoutSpendingAMove) {
  Lay({"cc"});
  const int moves = WVKLevel::RemainingMoves();
  Drag({{0, 0}});
  game.Wait(0.3f);
  EXPECT_EQ(WVKBOARDSTATE::CurrentState(), BoardState::ACCEPT_INPUT);
  EXPECT_EQ(WVKLevel::RemainingMoves(), moves);
  EXPECT_THAT(Chain(), IsEmpty());
  for (const WVKTile* tile : WVKJewelsPanel::AllTiles()) EXPECT_EQ(tile->Alpha(), 1);
}

TEST_F(Chains, LetGoOfUnderAnAdvertisementAreUndone) {
  Lay({"cc", "", "kk"});
  Press({0, 0});
  MoveThrough({{1, 0}});
  game.Wait(0.2f);
  Object& advertisement = Object::Create("Advertisement");
  advertisement.Add<Takeover>();
  // The release happens while the Takeover exists. The chain must not survive it, or the press on
  // {0, 2} below could not start a new one.
  Release();
  advertisement.Destroy();
  game.Wait(0.3f);

  EXPECT_THAT(Chain(), IsEmpty());
  Press({0, 2});
  EXPECT_EQ(Chain(), (Cells{{0, 2}}));
}

TEST_F(Chains, TakeTheBoardThroughOneMove) {
  Lay({"", "", "", "c", "c", "c"});
  // The handle follows the tile, not the cell. Three gaps open under it, so it falls from row 2 to
  // row 5 and its object is renamed to match.
  const Handle<WVKTile> above = TileAt({0, 2});
  const int moves = WVKLevel::RemainingMoves();
  std::vector<std::string> story;
  const auto events = WVKEvents::Instance();
  // States and events write to one list, so their order relative to each other is checked too:
  // each of the three tiles is cleared before the single attack starts.
  Board().onStateEntered.Add(&Board(), [&](BoardState s) { story.emplace_back(ToString(s)); });
  events->onTileCleared.Add(&Board(), [&](const auto&) { story.push_back("cleared"); });
  events->onTileDestructionStarts.Add(&Board(), [&] { story.push_back("attack"); });
  events->onTilesHaveSettled.Add(&Board(), [&] { story.push_back("settled"); });

  Drag({{0, 3}, {0, 5}});
  StepUntil(BoardState::IDLE);
  EXPECT_THAT(
      story, ElementsAre("CALCULATE_DESTRUCTION", "DO_DESTRUCTION", "cleared", "cleared", "cleared",
                         "attack", "MOVE_EMPTY_TILES_UP", "CALCULATE_NEW_TILES", "DROP_TILES",
                         "PRE_TILES_SETTLING", "TILES_SETTLED", "settled", "IDLE"));
  EXPECT_EQ(WVKLevel::RemainingMoves(), moves - 1);
  EXPECT_EQ(above->object().name, "Tile_0_5");

  // The fighters have the stage now.
  Lay({"cc"});
  // The board is in IDLE, not ACCEPT_INPUT, so even a tile with a partner beside it starts no
  // chain.
  Press({0, 0});
  EXPECT_THAT(Chain(), IsEmpty());
}

TEST_F(Chains, OfFourOrMoreLeaveAMultiplierUnlessTheyUsedOne) {
  // The multiplier left behind is one less than the chain's length, so four tiles leave an x3 and
  // six an x5. The row cc3cc has five tiles but spent a multiplier, so it leaves a gap.
  const std::pair<std::string, char> kCases[] = {
      {"ccc", '_'}, {"cccc", '3'}, {"ccccc", '4'}, {"cccccc", '5'}, {"cc3cc", '_'},
  };
  for (const auto& [row, left_behind] : kCases) {
    RestartFight();
    Lay({row});
    const MPosition last{static_cast<int>(row.size()) - 1, 0};
    Drag({{0, 0}, last});
    // Stops as the gaps are about to move, while the last cell still shows what the destruction
    // left there.
    StepUntil(BoardState::MOVE_EMPTY_TILES_UP);
    EXPECT_EQ(LetterAt(last), left_behind) << row;
    EXPECT_EQ(CandyCount(), std::ssize(row));
  }
}

TEST_F(Chains, OfTwoMultipliersMakeNoAttackButTheFightGoesOn) {
  Lay({"34cc"});
  Press({0, 0});
  MoveThrough({{3, 0}});
  // A chain begun on one multiplier may take another, but then no candy.
  EXPECT_EQ(Chain(), (Cells{{0, 0}, {1, 0}}));
  EXPECT_THAT(WVKBOARDSTATE::currentAttackCount(), testing::Each(0));
  Release();
  StepUntil(BoardState::ACCEPT_INPUT);
}

TEST_F(Chains, BreakARockWithThreeHitsFromItsSidesButNotItsCorners) {
  Lay({"", "", "", "ccc.R", "cRcc", "R"});
  const Handle<WVKTile> once = TileAt({0, 5});
  const Handle<WVKTile> never = TileAt({4, 3});
  const Handle<WVKTile> thrice = TileAt({1, 4});
  // These three tiles lie to the left of, above and to the right of the rock at {1, 4}, while the
  // rock at {0, 5} lies under the first of them only.
  Drag({{0, 4}, {1, 3}, {2, 4}});
  // With one tile still waiting, two hits have landed and the rock is down from 3 to 1.
  StepUntil([] { return Board().wait_for_destroy.size() == 1; });
  EXPECT_EQ(thrice->infectionLevel, 1);
  StepUntil(BoardState::IDLE);
  EXPECT_EQ(once->infectionLevel, 2);
  EXPECT_EQ(never->infectionLevel, 3);
  EXPECT_TRUE(TileAt({1, 4}).isOrdinary());
  EXPECT_THAT(WVKJewelsPanel::emptyTiles(), IsEmpty());
}

}  // namespace
}  // namespace lantern
