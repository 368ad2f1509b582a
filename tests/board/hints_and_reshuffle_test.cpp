/*
 * Checks the help given to a player who is stuck: a hint after ten idle seconds, and a reshuffle
 * when no two tiles can be chained. The reshuffle tests raise OnTilesHaveSettled themselves, which
 * makes the board look for a move without one being played. The fixture counts the reshuffle
 * events.
 */
#include <algorithm>

#include "battle/battle.h"
#include "board/tile_groups.h"
#include "board_fixture.h"
#include "core/events.h"
#include "data/db.h"
#include "engine/image.h"

namespace lantern {
namespace {

using testing::IsEmpty;

class Helping : public BoardFixture {
 protected:
  Helping() {
    WVKEvents::Instance()->onReshuffleBoard.Add(&Board(), [this] { ++shuffles; });
  }

  // Sorting drops the positions, so two boards compare equal when they hold the same tiles in any
  // arrangement.
  static std::string SortedLetters() {
    std::string letters;
    for (int cell = 0; cell < 36; ++cell) letters += LetterAt({cell % 6, cell / 6});
    std::ranges::sort(letters);
    return letters;
  }

  int shuffles = 0;
};

TEST_F(Helping, AHintAppearsAfterTenSecondsOfWaitingAndGoesAtATouch) {
  Lay({"c", "c", "cc"});
  game.Wait(9);
  EXPECT_THAT(Board().clue, IsEmpty());
  game.Wait(1);
  EXPECT_EQ(CellsOf(Board().clue), (Cells{{0, 0}, {0, 1}, {0, 2}, {1, 2}}));
  const Object& arrow = TileAt({0, 1}).speed_lines->object();
  game.Wait(30);
  EXPECT_TRUE(arrow.active());

  // A touch hides the hint and starts the ten seconds again: the arrow is still hidden after 9.5
  // and back by 10.5.
  Drag({{5, 5}});
  EXPECT_FALSE(arrow.active());
  game.Wait(9.5f);
  EXPECT_FALSE(arrow.active());
  game.Wait(1);
  EXPECT_TRUE(arrow.active());
}

TEST_F(Helping, TheHintSystemListsEveryGroup) {
  Lay({"cc#333", "######", "k#####", "######", "######", "######"});
  auto& hints = Board().object().Add<WVKHintSystem>();
  hints.GetBestHint();
  // Solids get no entry, but the lone k gets an empty one. The order inside a group counts here,
  // as vectors are compared.
  EXPECT_EQ(hints.possibles, (std::vector<Cells>{{{1, 0}, {0, 0}}, {}, {{4, 0}, {3, 0}, {5, 0}}}));
}

TEST_F(Helping, ABoardWithAPairIsLeftAlone) {
  // A diagonal pair of candies and a pair of multipliers both count as a move.
  for (const Picture& picture : {Picture{"c", ".c"}, Picture{"33"}}) {
    Lay(picture);
    WVKEvents::OnTilesHaveSettled();
    EXPECT_EQ(shuffles, 0);
  }
}

TEST_F(Helping, ABoardWithoutAMoveIsShuffledAroundItsFixedTiles) {
  Lay({"#RB"});
  const std::string before = SortedLetters();
  WVKEvents::OnTilesHaveSettled();
  EXPECT_GT(shuffles, 0);
  EXPECT_EQ(SortedLetters(), before);
  EXPECT_EQ((std::string{LetterAt({0, 0}), LetterAt({1, 0}), LetterAt({2, 0})}), "#RB");
  EXPECT_THAT(Board().FetchAClueChain(), testing::Not(IsEmpty()));
  for (const WVKTile* tile : WVKJewelsPanel::AllTiles()) {
    if (!tile->isOrdinary()) continue;
    // The picture must match the kind after the shuffle, neither left over from before nor lit.
    EXPECT_EQ(tile->tile_icon->sprite->name, "tiles/" + tile->tile_type->ID);
  }
}

TEST_F(Helping, AHopelessBoardIsHandedToTheBattleAfterTenDeals) {
  Lay({"c#####", "######", "######", "######", "######", "######"});
  WVKEvents::OnTilesHaveSettled();
  // One candy among solids can never be paired, so the shuffling must stop at a limit and pass the
  // board on.
  EXPECT_EQ(shuffles, 50);
  game.Step();
  EXPECT_EQ(WVKGAMESTATE::Instance()->CurrentState(), GameState::TEST_FOR_GAME_OVER);
  Board().ForcePreGameReshuffle();
  EXPECT_EQ(shuffles, 50);
}

}  // namespace
}  // namespace lantern
