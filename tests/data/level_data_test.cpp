/*
 * Checks how a level number becomes a record and how the record gets its tiles. ParseLevelRecord
 * reads the JSON and refuses faulty waves or numbers with a LevelRecordError, LevelRecordNumber
 * maps levels past the campaign back onto existing records, and GetTiles resolves the tile set,
 * drawing one first if it is random.
 */
#include <gmock/gmock.h>

#include <limits>
#include <set>

#include "data/db.h"
#include "engine/resources.h"
#include "support/test_world.h"

namespace lantern::DBTypes {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(LevelRecord, ReadsItsKeysButNotItsOwnTiles) {
  const LEVEL_DATA record = ParseLevelRecord(
      R"({"ID":7,"Tiles":["BOMB"],"EnemyWaves":["GANGSTER_2","LOKI_3"],"TilesetID":-1,"SheetLayout":2})");
  EXPECT_EQ(record.ID, 7);
  // Tiles given in the JSON are ignored, even though the key is present.
  EXPECT_TRUE(record.Tiles.empty());
  EXPECT_THAT(record.EnemyWaves, ElementsAre("GANGSTER_2", "LOKI_3"));
  EXPECT_EQ(record.TilesetID, -1);
  EXPECT_EQ(record.SheetLayout, LEVEL_DATA::eSheetLayout::Always);
}

TEST(LevelRecord, SaysWhatIsWrongWithIt) {
  // The deep brackets must end in an ordinary error and not exhaust the stack. 4294967297 is 2^32
  // + 1, which would pass as 1 if it were cut to 32 bits.
  const std::pair<std::string, std::string> cases[] = {
      {"", "JSON object"},
      {R"({"EnemyWaves":["IT_1"])", "JSON object"},
      {R"({"Tiles":)" + std::string(100000, '[') + std::string(100000, ']') + R"(,"ID":1})",
       "JSON object"},
      {R"({"ID":1})", "at least one enemy"},
      {R"({"EnemyWaves":[]})", "at least one enemy"},
      {R"({"EnemyWaves":["IT_1","IT_1","IT_1","IT_1","IT_1"]})", "5 waves"},
      {R"({"EnemyWaves":[3]})", "must be a text"},
      {R"({"EnemyWaves":["IT"]})", "\"IT\" must be"},
      {R"({"EnemyWaves":["IT_0"]})", "\"IT_0\" must be"},
      {R"({"EnemyWaves":["DRAGON_1"]})", "\"DRAGON_1\" names no enemy"},
      {R"({"EnemyWaves":["IT_1"],"TilesetID":"2"})", "\"TilesetID\""},
      {R"({"EnemyWaves":["IT_1"],"TilesetID":4294967297})", "\"TilesetID\""},
  };
  for (const auto& faulty : cases) {
    EXPECT_THAT([&] { ParseLevelRecord(faulty.first); },
                ThrowsMessage<LevelRecordError>(HasSubstr(faulty.second)));
  }
}

TEST(LevelRecord, TheLastTwentyFiveRepeatAfterTheCampaign) {
  // Past 124 the number is 100 + (level - 125) % 25. For the largest int, 2147483522 % 25 = 22,
  // which gives 122.
  const std::pair<int, int> cases[] = {{0, 0},     {124, 124},
                                       {125, 100}, {149, 124},
                                       {150, 100}, {std::numeric_limits<int>::max(), 122}};
  for (const auto& [level, record] : cases) EXPECT_EQ(LevelRecordNumber(level), record);
}

TEST(LevelRecord, AMissingOneEndsTheGameByName) {
  const TestWorld world;
  // The number goes into the file name unchecked by sign, so -3 gives "Level-3.json".
  EXPECT_THAT([] { DB::LEVEL_DATA().GetLevel(-3); },
              ThrowsMessage<FatalError>(HasSubstr("Levels/Level-3.json")));
}

TEST(TileSet, OnlyCommasSeparate) {
  // Blanks and line breaks stay in the token, and a comma at the end adds an empty one.
  EXPECT_THAT(ParseTileSet("CANDY,\nCAKE ,"), ElementsAre("CANDY", "\nCAKE ", ""));
}

TEST(TileSet, ARandomOneIsAnyOfTheTwentyAndStaysWithItsRecord) {
  const TestWorld world;
  std::set<int> drawn;
  for (int draw = 0; draw < 300; ++draw) {
    LEVEL_DATA record{.TilesetID = kRandomTileSet};
    const std::vector<std::string> tiles = record.GetTiles();
    // The first call stores the drawn number in the record, so the second returns the same tiles.
    ASSERT_EQ(tiles, record.GetTiles());
    drawn.insert(record.TilesetID);
  }
  // If the draws are even, 300 of them miss one of the twenty about four times in a million.
  EXPECT_EQ(drawn.size(), 20U);
}

TEST(TileSet, TheTutorialsHoldsItsTwoChains) {
  const TestWorld world;
  const std::vector<std::string> tiles = DB::LEVEL_DATA().GetLevel(0).Tiles;
  EXPECT_EQ(tiles, (LEVEL_DATA{.TilesetID = -5}.GetTiles()));
  // Tiles are stored row by row, six to a row.
  const auto at = [&tiles](int column, int row) { return tiles[row * 6 + column]; };
  EXPECT_EQ((std::set{at(1, 0), at(2, 0), at(2, 1), at(2, 2)}.size()), 1U);
  EXPECT_EQ(at(3, 1), at(3, 2));
  // Two cells that both say RANDOM would pass the line above without naming a tile.
  EXPECT_NE(at(3, 1), "RANDOM");
}

}  // namespace
}  // namespace lantern::DBTypes
