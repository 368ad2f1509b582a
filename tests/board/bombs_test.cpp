/*
 * Follows bombs through their countdown, their blast and their return after some quiet turns. Most
 * tests end turns by calling the board directly, which skips the chain and the attack of a real
 * turn; others play by finger to see that the count also runs in a fight and that hasty touches do
 * no damage.
 */
#include "board_fixture.h"
#include "core/events.h"
#include "engine/random.h"
#include "engine/text.h"
#include "level/level.h"

namespace lantern {
namespace {

class Bombs : public BoardFixture {
 protected:
  void EndTurns(int turns) {
    for (int turn = 0; turn < turns; ++turn) Board().ReduceBombMove([this] { ++answers; });
  }

  int answers = 0;
};

TEST_F(Bombs, BlowTogetherAfterThreeTurnsAndSpendOneMoveWithoutAnAttack) {
  Lay({"BR..#B", "....##", "cc"});
  int attacks = 0;
  WVKEvents::Instance()->onTileDestructionStarts.Add(&Board(), [&] { ++attacks; });
  const int moves = WVKLevel::RemainingMoves();
  EndTurns(2);
  EXPECT_EQ(TileAt({0, 0}).bombLeftToExplode->text, "1");

  EndTurns(1);
  // The left bomb takes the two snacks below it and spares the rock. The right one has only solid
  // cells around it and takes just itself.
  EXPECT_EQ(CellsOf(Board().wait_for_destroy), (Cells{{0, 0}, {0, 1}, {1, 1}, {5, 0}}));
  // A touch in this moment must not call the blast off.
  Press({0, 2});
  Release();
  StepUntil(BoardState::TILES_SETTLED);
  // Two quiet turns answer once each; the third, in which two bombs go off, answers twice.
  EXPECT_EQ(answers, 2 + 2);
  EXPECT_EQ(attacks, 0);
  EXPECT_EQ(WVKLevel::RemainingMoves(), moves - 1);
  EXPECT_EQ(TileAt({1, 0}).infectionLevel, 3);
  EXPECT_TRUE(TileAt({0, 0}).isOrdinary());
  EXPECT_TRUE(Board().bombList.empty());
}

TEST_F(Bombs, ComeBackFiveTurnsAfterABlastButNeverBetweenObstacles) {
  Lay({"cc"});
  EndTurns(20);
  EXPECT_TRUE(Board().bombList.empty()) << "a level without bombs never gets one";

  Lay({"B"});
  EndTurns(3);
  StepUntil(BoardState::TILES_SETTLED);
  // In columns 2 and 4 each c has solid cells on both sides. Only the corner, with the board's
  // edge to its left, may become the bomb.
  Lay({"c#c#c#", "##c#c#", "##c#c#", "##c#c#", "##c#c#", "##c#c#"});
  EndTurns(4);
  EXPECT_TRUE(Board().bombList.empty());
  EndTurns(1);
  EXPECT_EQ(Board().bombList, (std::vector<BombTile>{{0, 0, 3}}));
  EXPECT_EQ(TileAt({0, 0}).bombLeftToExplode->text, "3");
}

TEST_F(Bombs, AreNeverMadeOfATileThatIsStillFalling) {
  Lay({"cc####", "######", "######", "######", "######", "######"});
  // Shifts the only two candidates out of their cells, so that they count as falling.
  TileAt({0, 0}).object().anchored_position.y = TileAt({1, 0}).object().anchored_position.y = 40;
  Board().MakeBombTile();
  EXPECT_TRUE(Board().bombList.empty());
}

TEST_F(Bombs, CountTheTurnsOfARealFight) {
  // The bomb lies far from the chain, so it is still there after the turn, one down from 3.
  Lay({"cc", "", "", "", "", ".....B"});
  Play({{0, 0}, {1, 0}});
  EXPECT_EQ(TileAt({5, 5}).bombLeftToExplode->text, "2");
}

TEST_F(Bombs, KeepTheBoardWholeUnderAFingerThatNeverWaitsForItsTurn) {
  Lay({"cccccc", ".B..B", "..RR", "#"});
  // The fixed seed repeats the same touches in every run.
  Dice dice(5);
  const int moves = WVKLevel::RemainingMoves();
  for (int touch = 0; touch < 1500; ++touch) {
    const MPosition start{dice.Range(0, 6), dice.Range(0, 6)};
    Press(start);
    game.Step(dice.Range(0, 4));
    if (const WVKTile* mate = Board().sameTileInRange(Board().GetTileAt(start.col, start.row))) {
      MoveThrough({{mate->grid_index_col, mate->grid_index_row}});
    }
    Release();
  }
  StepUntil(BoardState::ACCEPT_INPUT);
  // Makes sure that many of the touches really played a move, or the checks below would prove
  // little.
  EXPECT_LT(WVKLevel::RemainingMoves(), moves - 10);
  EXPECT_EQ(WVKJewelsPanel::AllTiles().size() + WVKJewelsPanel::emptyTiles().size(), 36);
  for (const WVKTile* tile : WVKJewelsPanel::AllTiles()) {
    EXPECT_TRUE(tile->isSettled() && !tile->isSelected) << tile->ToString();
  }
}

TEST_F(Bombs, ThatBlowInAnEmptyCellLeaveTheNextChainItsAttack) {
  Lay({"cc"});
  TileAt({5, 5}).RemoveFromBoard();
  // A bomb with one turn left in a cell that holds no tile.
  Board().bombList.push_back({5, 5, 1});
  EndTurns(1);
  game.Step(2);
  EXPECT_EQ(answers, 1);

  bool attacked = false;
  WVKEvents::Instance()->onTileDestructionStarts.Add(&Board(), [&] { attacked = true; });
  Drag({{0, 0}, {1, 0}});
  StepUntil(BoardState::TILES_SETTLED);
  // A blast goes without an attack, and that exception must not carry over to the next chain.
  EXPECT_TRUE(attacked);
}

TEST_F(Bombs, BonusTilesFollowTheirOddsAndReplaceOnlyOrdinaryTiles) {
  // The pairs sit on the edges: 0 to 49 gives 3, 50 to 84 gives 4, and 5 begins at 85.
  for (const auto& [draw, multiplier] : {std::pair{0, 3}, {49, 3}, {50, 4}, {84, 4}, {85, 5}}) {
    EXPECT_EQ(Board().BonusMultiplier(draw), multiplier);
  }
  Lay({"RBc###", "######", "######", "######", "######", "######"});
  Board().MakeBonusTile();
  EXPECT_TRUE(TileAt({2, 0}).isMultiplier());

  Lay(Picture(6, "######"));
  // With no ordinary tile to replace, both calls must still return.
  Board().MakeBonusTile();
  Board().MakeBombTile();
  EXPECT_TRUE(Board().bombList.empty());
}

}  // namespace
}  // namespace lantern
