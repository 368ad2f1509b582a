/*
 * Follows CSV text through its readers: cut into cells, filled into typed records, read as plain
 * rows or columns, and grouped by a tag. Wave, with its Spawn list and Reward, is the nested
 * target, and its Members functions pair a key with each field to fill. Bad typed input must throw
 * CsvError and yield no partial result.
 */
#include <gmock/gmock.h>

#include "core/csv/csv_reader.h"
#include "core/csv/plain_csv.h"
#include "core/csv/serializable_dictionary.h"
#include "support/test_world.h"

namespace lantern::Veldrin::CsvTools {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pair;
using testing::SizeIs;

enum class Mood { calm, fierce };

// The argument picks the overload by its type alone; its value is not used.
std::vector<std::pair<std::string_view, Mood>> EnumMembers(Mood /*type*/) {
  return {{"calm", Mood::calm}, {"fierce", Mood::fierce}};
}

struct Spawn {
  void Members(auto member) {
    member("enemyName", enemyName);
    member("mood", mood);
  }
  std::string enemyName;
  Mood mood = Mood::calm;
};

struct Reward {
  void Members(auto member) {
    member("gold", gold);
    member("odds", odds);
    member("rare", rare);
  }
  // A default that no row in these tests supplies, so -1 afterwards means the field was left
  // alone.
  int gold = -1;
  std::vector<float> odds;
  bool rare = false;
};

struct Wave {
  void Members(auto member) {
    member("id", id);
    member("spawns", spawns);
    member("reward", reward);
  }
  std::uint8_t id = 0;
  std::vector<Spawn> spawns;
  Reward reward;
};

TEST(Csv, CutsTextIntoCells) {
  // A comma at a line's end adds no cell and a blank line no row, but a quoted empty cell counts.
  // Text right after a closing quote starts a new cell, and an unclosed quote runs to the end.
  const std::pair<std::string, Rows> cases[] = {
      {"a,b,\r\n\r\nc,,d", {{"a", "b"}, {"c", "", "d"}}},
      {R"("a,""b\"\nc",d)", {{"a,\"b\"\nc", "d"}}},
      {"\"two\nlines\"\nx", {{"two\nlines"}, {"x"}}},
      {R"(a"b"c,"")", {{"ab", "c", ""}}},
      {"\"open,\n", {{"open,\n"}}},
  };
  for (const auto& [text, rows] : cases) EXPECT_EQ(CsvReader::ParseCsv(text), rows) << text;
}

TEST(Csv, FillsNestedRecordsFromTheRowsBelowTheirParent) {
  // A row without an id adds a spawn to the wave above it. Halves round to the even number, so 2.5
  // gives 2 and 3.5 gives 4. Mood may be a name or a number, and a row that ends early leaves the
  // defaults.
  const auto waves = CsvReader::Deserialize<Wave>(
      "id,enemy_name,mood,gold,odds,rare\n"
      "1,Rat,fierce,2.5,\"0.5,1~2\",TRUE\n"
      ",Bat\n"
      "2,Cat,1,3.5\n"
      "3,Owl");
  ASSERT_THAT(waves, SizeIs(3));
  EXPECT_THAT(waves[0].spawns,
              ElementsAre(FieldsAre("Rat", Mood::fierce), FieldsAre("Bat", Mood::calm)));
  EXPECT_THAT(waves[0].reward, FieldsAre(2, ElementsAre(0.5f, 1, 2), true));
  EXPECT_THAT(waves[1].spawns, ElementsAre(FieldsAre("Cat", Mood::fierce)));
  EXPECT_EQ(waves[1].reward.gold, 4);
  EXPECT_EQ(waves[2].reward.gold, -1);
}

TEST(Csv, BadInputFailsTheWholeRead) {
  // A missing column is an error, unlike a missing cell. 256 is one more than the uint8_t id can
  // hold, and enum names are case-sensitive.
  const std::pair<std::string, std::string> cases[] = {
      {"Id\n1", "Key is not valid: Id"},
      {"enemy_name,enemy__name", "Key is duplicate: enemy__name"},
      {"id\n1", "Key is not exist: gold"},
      {"id\n256", "\"256\""},
      {"id,enemy_name,mood\n1,Rat,Fierce", "\"Fierce\""},
  };
  for (const auto& faulty : cases) {
    EXPECT_THAT([&] { CsvReader::Deserialize<Wave>(faulty.first); },
                testing::ThrowsMessage<CsvError>(testing::HasSubstr(faulty.second)));
  }
}

TEST(Csv, FillsOneRecordFromIdsAndValues) {
  const TestWorld world;
  EXPECT_THAT(CsvReader::DeserializeIdValue<Reward>("id,value\ngold  ,7\nodds"),
              FieldsAre(7, ElementsAre(), false));
  EXPECT_THAT(world.log, testing::Contains("Miss rare"));
  EXPECT_THROW(CsvReader::DeserializeIdValue<Reward>("id,value\ngold,1\ngold,2"), CsvError);
}

TEST(Csv, ThePlainReaderGoesByRowOrByColumn) {
  EXPECT_THAT(CSVReader::ReadSpecialSplit(" Name ;;Cost\n\r\"a|b\";1;extra\r;\nc", true, ";+"),
              ElementsAre(CsvRow{{"name", "a,b"}, {"cost", "1"}}, CsvRow{{"name", "c"}}));
  // The column without a header is dropped. The blank line still gives "a" an empty entry, while
  // "b" gets nothing from short rows, so the lists need not line up.
  EXPECT_THAT(CSVReader::ReadPro(TextAsset{"a,,b\n1,2,3\n\n4"}),
              ElementsAre(Pair("a", ElementsAre("1", "", "4")), Pair("b", ElementsAre("3"))));
  EXPECT_TRUE(CSVReader::ReadPro("no/such/file").empty());
}

TEST(Csv, GroupsRunsOfRowsByTheirTag) {
  const TestWorld world;
  const auto rows = CSVReader::Read(TextAsset{"tag,x\n,0\n1,0\n01,0\n,0\n2,0\n1,0"});
  // Here tags compare as numbers, so "01" continues the run of "1", and a blank tag stays in the
  // current run. GetListGroupCSV compares text and splits them. Neither joins the later "1" to the
  // first run.
  EXPECT_THAT(CSVHelper::getListGroupCSV(rows, "tag"),
              ElementsAre(SizeIs(4), SizeIs(1), SizeIs(1)));
  EXPECT_THAT(CSVHelper::GetListGroupCSV(rows, "tag"),
              ElementsAre(SizeIs(2), SizeIs(2), SizeIs(1), SizeIs(1)));
  EXPECT_THAT(CSVHelper::GetListGroupCSV(rows, "none"), ElementsAre(SizeIs(6)));
  EXPECT_THROW(CSVHelper::getListGroupCSV(rows, "none"), std::invalid_argument);
  EXPECT_EQ(CSVHelper::GetIdFromFileName("stage_12_hard"), 12);
  EXPECT_THROW(CSVHelper::GetIdFromFileName("stage"), std::invalid_argument);
}

TEST(Csv, ADictionaryIsStoredAsTwoLists) {
  StringIntDictionary dictionary;
  dictionary["stale"] = 9;
  // Loading replaces the old contents: "stale" goes, the later "a" wins with 3, and a key without
  // a value is dropped.
  dictionary.keys = {"a", "b", "a", "unpaired"};
  dictionary.values = {1, 2, 3};
  dictionary.AfterLoading();
  dictionary.BeforeStoring();
  EXPECT_THAT(dictionary.keys, ElementsAre("a", "b"));
  EXPECT_THAT(dictionary.values, ElementsAre(3, 2));
}

}  // namespace
}  // namespace lantern::Veldrin::CsvTools
