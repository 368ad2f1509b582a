/*
 * Checks the built-in data tables: their sizes, the ways to reach a row, and the rules their
 * numbers follow. A row can be reached by index, by ID, by a named accessor or by an enumerator,
 * and these lead to one shared object. Enemies differ: looking one up by wave entry yields a
 * separate record with the level filled in. The fixture holds a TestWorld, so a fresh one exists
 * before each test body touches a table.
 */
#include <gmock/gmock.h>

#include <limits>
#include <set>

#include "data/db.h"
#include "engine/settings.h"
#include "support/test_world.h"

namespace lantern {
namespace {

using testing::ElementsAre;

class Tables : public testing::Test {
  TestWorld world_;
};

TEST_F(Tables, HaveAllTheirRowsAndColumns) {
  const auto shape = [](const auto& table) {
    // Counts rows and column labels; a table may have rows and no labels.
    return std::pair<int, int>(table.Length(), table.labels.size());
  };
  EXPECT_EQ(shape(DB::GAMEDATA()), std::pair(1, 28));
  EXPECT_EQ(shape(DB::SHAMUSDATA()), std::pair(1, 17));
  EXPECT_EQ(shape(DB::WEAPONS()), std::pair(35, 25));
  EXPECT_EQ(shape(DB::HERO_LEVELS()), std::pair(205, 6));
  EXPECT_EQ(shape(DB::TILESETS()), std::pair(1, 0));
  EXPECT_EQ(shape(DB::POWERUPS()), std::pair(11, 29));
  EXPECT_EQ(shape(DB::ENEMIES()), std::pair(13, 0));
  EXPECT_EQ(shape(DB::POWERTILES()), std::pair(4, 3));
  EXPECT_EQ(shape(DB::TILES()), std::pair(12, 3));
  EXPECT_EQ(shape(DB::ACTORS()), std::pair(64, 4));
  EXPECT_EQ(shape(DB::GIFTAWARDS()), std::pair(5, 2));
  EXPECT_EQ(shape(DB::AUDIO()), std::pair(60, 5));
  EXPECT_EQ(shape(DB::IAP()), std::pair(4, 15));
  EXPECT_EQ(shape(DB::HEROES()), std::pair(11, 10));
  EXPECT_EQ(shape(DB::ACHIEVEMENTS()), std::pair(45, 5));
}

TEST_F(Tables, EveryWayToARowLeadsToTheSameObject) {
  auto& tiles = DB::TILES();
  EXPECT_EQ(tiles["x3"], &tiles.X3());
  EXPECT_EQ(tiles["x3"], &tiles[8]);
  EXPECT_EQ(tiles["x3"], &tiles.ToArray()[8]);
  // IDs must match exactly, in case and blanks. An unknown ID gives null, while an index out of
  // range throws.
  for (const char* miss : {"X3", "x3 ", "RANDOM", ""}) EXPECT_EQ(tiles[miss], nullptr) << miss;
  EXPECT_THROW(tiles[-1], std::out_of_range);
  EXPECT_THROW(tiles[12], std::out_of_range);

  // The last accessor of a table goes wrong when any row is added or lost before it.
  EXPECT_EQ(DB::AUDIO().SELL().ID, "SELL");
  EXPECT_EQ(DB::ACTORS().FADER().ActorID, "FADER");
  EXPECT_EQ(DB::WEAPONS().RELICSWORD().ID, "RELICSWORD");
  EXPECT_EQ(DB::POWERUPS().BERSERKER().ID, "BERSERKER");
}

TEST_F(Tables, AWalkByHandStopsOnTheLastRowAndStartsAgainAfterAReset) {
  auto walk = DB::GAMEDATA().GetEnumerator();
  ASSERT_TRUE(walk.MoveNext());
  EXPECT_EQ(&walk.Current(), &DB::GAMEDATA()[0]);
  EXPECT_FALSE(walk.MoveNext());
  // After the last row MoveNext returns false and Current stays where it was, so it can still be
  // read.
  EXPECT_EQ(&walk.Current(), &DB::GAMEDATA()[0]);

  auto tiles = DB::TILES().GetEnumerator();
  while (tiles.MoveNext()) {
  }
  EXPECT_EQ(tiles.Current().ID, "BOMB");
  tiles.Reset();
  // Reset goes back to before the first row, so one MoveNext is needed to reach it.
  ASSERT_TRUE(tiles.MoveNext());
  EXPECT_EQ(&tiles.Current(), &DB::TILES().EMPTY());
}

TEST_F(Tables, EnemiesGrowWithTheirLevel) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // The number after the name is the level. Level 100000 would overflow an int, so health and
  // damage stop at its maximum.
  const struct {
    const char* entry;
    int health;
    int damage;
  } cases[] = {
      {"MAFIA_1", 45, 5},
      {"MAFIA_3", 54, 7},
      {"LOKI_1", 61, 7},
      {"LOKI_10", 282, 20},
      {"GANGSTER_2_9", 48, 6},  // The second piece is the level,
                                // whatever follows.
      {"IT_100000", kMost, kMost},
  };
  for (const auto& [entry, health, damage] : cases) {
    const auto enemy = DB::ENEMIES()[entry];
    ASSERT_TRUE(enemy) << entry;
    EXPECT_EQ(enemy->CalculateHP(), health) << entry;
    EXPECT_EQ(enemy->CalculateDamage(), damage) << entry;
  }
}

TEST_F(Tables, AWaveEntryResolvesToARecordOfItsOwn) {
  const auto weak = DB::ENEMIES()["SOLDIER_2"];
  const auto strong = DB::ENEMIES()["SOLDIER_9"];
  EXPECT_EQ(weak->Level, 2);
  EXPECT_EQ(strong->Level, 9);
  // The level is set on the record handed out; the table's own row keeps 0.
  EXPECT_EQ(DB::ENEMIES()[10].Level, 0);

  EXPECT_FALSE(DB::ENEMIES()["soldier_2"]);
  // An unknown name gives an empty result, but a missing or unreadable level throws.
  EXPECT_THROW(DB::ENEMIES()["SOLDIER"], std::invalid_argument);
  EXPECT_THROW(DB::ENEMIES()["SOLDIER_x"], std::invalid_argument);

  std::set<std::string> drawn;
  // With even draws, 100 of them miss one of the five about once in a billion.
  for (int i = 0; i < 100; ++i) drawn.insert(DB::ENEMIES()["GANGSTER_7"]->Prefab);
  EXPECT_THAT(drawn,
              ElementsAre("Gangster_1", "Gangster_2", "Gangster_3", "Gangster_4", "Gangster_5"));
}

TEST_F(Tables, EveryHeroLevelCostsMoreThanTheLast) {
  const auto& levels = DB::HERO_LEVELS();
  // Starts at 2 because it compares two successive steps in XP, which takes three rows. XP is a
  // running total, so it is the step from level to level that has to grow.
  for (int i = 2; i < levels.Length(); ++i) {
    EXPECT_EQ(levels[i].HeroLevel, i + 1);
    EXPECT_EQ(levels[i].Health, levels[i].Attack + 6);
    EXPECT_GT(levels[i].XP - levels[i - 1].XP, levels[i - 1].XP - levels[i - 2].XP) << i;
  }
  EXPECT_EQ(levels[49].XP, 3862206);
  EXPECT_EQ(levels[204].XP - levels[203].XP, 11394432);
  EXPECT_EQ(levels[204].Attack, 3808);
  EXPECT_EQ(levels[204].Shield, 3380);
}

TEST_F(Tables, EveryWeaponHasANameAndImprovesWithEachUpgrade) {
  // Lower than a real cost, so the first weapon passes the comparison below.
  int cheaper = -1;
  for (const DBTypes::WEAPONS& weapon : DB::WEAPONS()) {
    SCOPED_TRACE(weapon.ID);
    EXPECT_NE(weapon.Name(), "");
    for (const auto& per_level :
         {weapon.upgradeCostAmount, weapon.Defense, weapon.Attack, weapon.Health}) {
      // A weapon with a MaxLevel of 0 still has one entry, so front() below has something to read.
      EXPECT_EQ(std::ssize(per_level), std::max(weapon.MaxLevel, 1));
      // Looks for a value that is not larger than the one before; reaching the end means the list
      // rises strictly.
      EXPECT_EQ(std::ranges::adjacent_find(per_level, std::greater_equal()), per_level.end());
    }
    // exchange returns the previous weapon's first cost while storing this one's, so weapons must
    // be listed by rising first cost.
    EXPECT_GT(weapon.upgradeCostAmount.front(),
              std::exchange(cheaper, weapon.upgradeCostAmount.front()));
  }
}

TEST_F(Tables, HostsAndServiceIdsComeFromTheSettings) {
  Settings::Override("upload.host", "saves.example");
  Settings::Override("achievements.44", "issued");
  EXPECT_EQ(DB::GAMEDATA()[0].DebugURL, "https://saves.example/wvk/savestates.php");
  EXPECT_EQ(DB::GAMEDATA()[0].ServerURL, "");
  EXPECT_EQ(DB::ACHIEVEMENTS()[44].GoogleID, "issued");
  // Overriding one ID leaves its neighbour with the value it had.
  EXPECT_EQ(DB::ACHIEVEMENTS()[43].GoogleID.size(), 18U);
}

}  // namespace
}  // namespace lantern
