// The rules that the levels and their boards are designed by. How hard they are is for tools/bot.
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "data/db.h"
#include "support/test_world.h"

namespace lantern::DBTypes {
namespace {

constexpr int kSide = 6;

bool IsFixed(const std::string& token) {
  return token == "SOLID" || token == "SOFTROCK" || token == "BOMB";
}

TEST(Campaign, BossesCloseEveryFifthLevelAndNoEnemyIsLeftOut) {
  const TestWorld world;
  std::set<std::string> met;
  for (int level = 0; level < kLevelRecordCount; ++level) {
    SCOPED_TRACE(level);
    const LEVEL_DATA record = DB::LEVEL_DATA().GetLevel(level);
    EXPECT_EQ(record.ID, level);
    for (const std::string& wave : record.EnemyWaves) {
      const ENEMIES enemy = DB::ENEMIES()[wave].value();
      EXPECT_EQ(enemy.IsBoss, (level + 1) % 5 == 0 && &wave == &record.EnemyWaves.back()) << wave;
      met.insert(enemy.Name);  // The five gangsters share a name, and are drawn by lot.
    }
  }
  for (const ENEMIES& enemy : DB::ENEMIES()) EXPECT_THAT(met, testing::Contains(enemy.Name));
}

TEST(Campaign, RocksSolidsAndBombsAreEachFirstMetAloneAndEveryBoardIsPlayed) {
  const TestWorld world;
  std::set<int> boards;
  std::vector<std::string> known;
  for (int level = 0; level < kLevelRecordCount; ++level) {
    const LEVEL_DATA record = DB::LEVEL_DATA().GetLevel(level);
    boards.insert(record.TilesetID);
    std::set<std::string> obstacles;
    std::ranges::copy_if(record.Tiles, std::inserter(obstacles, obstacles.end()), IsFixed);
    for (const std::string& obstacle : obstacles) {
      if (std::ranges::count(known, obstacle) > 0) continue;
      known.push_back(obstacle);
      EXPECT_EQ(obstacles.size(), 1U) << obstacle << " in level " << level;
    }
  }
  EXPECT_THAT(known, testing::ElementsAre("SOFTROCK", "SOLID", "BOMB"));
  EXPECT_EQ(std::ssize(boards), kTileSetCount);
}

TEST(Campaign, EveryBoardHasThirtySixKnownTilesAndNoGapThatStaysEmpty) {
  const TestWorld world;
  for (int set = 0; set < kTileSetCount; ++set) {
    SCOPED_TRACE(set);
    const std::vector<std::string> tiles = LEVEL_DATA{.TilesetID = set}.GetTiles();
    ASSERT_EQ(std::ssize(tiles), kTileSetTokens);
    for (int cell = 0; cell < kTileSetTokens; ++cell) {
      // A stray line break would turn a cell into a sweet without a word of complaint.
      EXPECT_TRUE(tiles[cell] == "RANDOM" || DB::TILES()[tiles[cell]]) << tiles[cell];
      if (cell < kSide || tiles[cell] == "SOLID") continue;
      // A gap is filled from one of the three cells over it, even while every rock still stands.
      const int column = cell % kSide;
      const auto above = tiles.begin() + (cell - kSide);
      EXPECT_FALSE(std::all_of(above - (column > 0), above + 1 + (column < kSide - 1), IsFixed))
          << "column " << column << ", row " << cell / kSide;
    }
  }
}

}  // namespace
}  // namespace lantern::DBTypes
