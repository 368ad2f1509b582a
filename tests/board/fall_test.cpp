/*
 * Empties cells, lets the board refill them and checks which tile ends up where. Destroy runs the
 * board through its own states until it has settled, so the tests judge only the final layout. The
 * last test does this on many random boards and holds each to one rule about which gaps may
 * remain.
 */
#include <cstring>
#include <set>

#include "board_fixture.h"
#include "engine/random.h"
#include "engine/time.h"

namespace lantern {
namespace {

class Falls : public BoardFixture {
 protected:
  // As a blast does, which starts no attack.
  void Destroy(const Cells& cells) {
    for (const MPosition cell : cells) {
      Board().AddTilesToDestructionQueue(&TileAt(cell), 0, 0, false);
    }
    Board().bombExplode = true;
    Board().SetState(BoardState::DO_DESTRUCTION);
    StepUntil(BoardState::TILES_SETTLED);
    game.Step();
  }

  // A gap, a solid, a rock or a bomb cannot fall. strchr also finds the end of the string, so a
  // letter of '\0' counts as not movable.
  static bool Movable(MPosition cell) { return !std::strchr("_#RB", LetterAt(cell)); }
};

TEST_F(Falls, FillAGapUnderAFixedTileFromTheLeftBeforeTheRight) {
  for (const char* row : {"cBc", "c#c", "cRc"}) {
    Lay({"", row});
    const Handle<WVKTile> left = TileAt({0, 1});
    // The gap lies under the fixed tile, so only the tiles at {0, 1} and {2, 1} can slide in, and
    // the left one must win.
    Destroy({{1, 2}});
    EXPECT_EQ(left->object().name, "Tile_1_2") << row;
    EXPECT_EQ(LetterAt({1, 1}), row[1]);
  }
}

TEST_F(Falls, FillAWholeColumnUnderABombAndLeaveOnlyUnreachableGaps) {
  Lay({"B...##"});
  // The column under the bomb refills from the side. The gap at {5, 1} stays, because both {5, 0}
  // above it and {4, 0} beside that are solid.
  Destroy({{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {5, 1}});
  EXPECT_EQ(WVKJewelsPanel::emptyTiles().size(), 1);
  EXPECT_EQ(LetterAt({5, 1}), '_');
}

TEST_F(Falls, LandATileThatIsExactlyOneStepFromItsCell) {
  WVKTile& tile = TileAt({0, 0});
  tile.isLocked = false;
  // The tile is 16 above and 16 to the right of its cell, so a step of 16 each way must count as
  // arriving.
  tile.object().anchored_position = {16, 16};
  EXPECT_TRUE(tile.DropDownTo({0, 0}, 16));
  EXPECT_TRUE(tile.MoveLeftTo({0, 0}, 16));
  EXPECT_TRUE(tile.isSettled());
}

TEST_F(Falls, EndOnAnyBoardWithEveryTileOnItsCellAndNoneLost) {
  // The fixed seed gives the same boards on each run, and the loop ends at the first failure, so
  // the trace describes the board that failed.
  Dice dice(7);
  for (int round = 0; round < 2000 && !HasFailure(); ++round) {
    // Mostly fast, to keep the test short; every speed has its own step lengths.
    Time::SetScale(round % 50 == 0 ? 1 : dice.Range(4.f, 9.f));
    const float fixed_share = dice.Range(0.f, 0.4f);
    Picture picture(6);
    Cells victims;
    for (int cell = 0; cell < 36; ++cell) {
      const char letter = dice.Value() < fixed_share ? "#RB"[dice.Range(0, 3)] : 'c';
      picture[cell / 6] += letter;
      if (letter != '#' && dice.Value() < 0.25f) victims.push_back({cell % 6, cell / 6});
    }
    if (victims.empty()) continue;
    SCOPED_TRACE(testing::PrintToString(picture) + testing::PrintToString(victims));
    Lay(picture);
    Destroy(victims);

    // Holding pointers in a set exposes duplicates: a tile that sat in two cells, or in a cell and
    // among the spares, would bring the total below 36.
    std::set<const WVKTile*> tiles;
    for (const auto& spare : WVKJewelsPanel::emptyTiles()) tiles.insert(spare.get());
    for (int col = 0; col < 6; ++col) {
      for (int row = 0; row < 6; ++row) {
        if (const WVKTile* tile = WVKJewelsPanel::GetTileAt(col, row)) {
          tiles.insert(tile);
          EXPECT_EQ(tile->object().anchored_position, Vec2(col, -row) * 160.f) << tile->ToString();
        } else {
          // A gap may remain only under something that cannot fall. If that is a fixed tile rather
          // than another gap, neither tile beside it may be movable, as it would have slid in.
          const bool sheltered = LetterAt({col, row - 1}) != '_';
          EXPECT_TRUE(row > 0 && !Movable({col, row - 1}) &&
                      !(sheltered && (Movable({col - 1, row - 1}) || Movable({col + 1, row - 1}))))
              << "a gap that could be filled at " << col << ", " << row;
        }
      }
    }
    EXPECT_EQ(tiles.size(), 36);
    EXPECT_EQ(WVKJewelsPanel::AllTiles().size() + WVKJewelsPanel::emptyTiles().size(), 36);
  }
}

}  // namespace
}  // namespace lantern
