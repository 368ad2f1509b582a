/*
 * Starts fights on levels from the game's data and compares each cell with the token listed for
 * it, then checks the fallback for unknown tokens.
 */
#include <algorithm>

#include "board/layout_tokens.h"
#include "board_fixture.h"
#include "data/db.h"
#include "engine/text.h"
#include "progress/player_data_prefs.h"

namespace lantern {
namespace {

using Layouts = BoardFixture;

// Has no upper bound, so the token must occur in some level after level 0.
int FirstLevelWith(const std::string& token) {
  for (int level = 1;; ++level) {
    if (std::ranges::count(DB::LEVEL_DATA().GetLevel(level).Tiles, token) > 0) return level;
  }
}

TEST_F(Layouts, PutRocksAndBombsInTheirCellsRowByRow) {
  for (const char* wanted : {"SOFTROCK", "BOMB"}) {
    const int level = FirstLevelWith(wanted);
    // Must come before the restart, which builds the board of the current level.
    PlayerDataPrefs::CURRENT_LEVEL.Set(level);
    RestartFight();

    const std::vector<std::string> tokens = DB::LEVEL_DATA().GetLevel(level).Tiles;
    std::vector<BombTile> bombs;
    for (int cell = 0; cell < 36; ++cell) {
      const WVKTile& tile = TileAt({cell % 6, cell / 6});
      const std::string& token = tokens[cell];
      EXPECT_TRUE(token == "RANDOM" ? tile.isOrdinary() : tile.tile_type->ID == token) << cell;
      EXPECT_EQ(tile.infectionLevel, token == "SOFTROCK" ? 3 : 0);
      EXPECT_EQ(tile.bombLeftToExplode->text, token == "BOMB" ? "3" : "");
      // BombTile takes the row first and TileAt the column: cell 8 is {1, 2, 3} here but {2, 1}
      // above.
      if (token == "BOMB") bombs.push_back({cell / 6, cell % 6, 3});
    }
    EXPECT_EQ(Board().bombList, bombs);
  }
}

TEST_F(Layouts, TurnATokenThatNamesNoTileIntoCandy) {
  EXPECT_EQ(KindOfToken("x4").ID, "x4");
  // Case matters, so Cake does not match CAKE.
  for (const char* token : {"Cake", "EMPTY", ""}) EXPECT_EQ(KindOfToken(token).ID, "CANDY");
}

}  // namespace
}  // namespace lantern
