// Tables: the two readers of comma-separated text, and the feed of a published spreadsheet.
#include "core/csv/csv_reader.h"
#include "core/csv/plain_csv.h"
#include "data/demo_sheets.h"
#include "parsers.h"

namespace lantern::fuzz {
namespace {

enum class Rarity : std::uint8_t { kCommon, kRare };

// The argument only picks the overload for this enum; its value isn't used.
std::vector<std::pair<std::string_view, Rarity>> EnumMembers(Rarity /*tag*/) {
  return {{"Common", Rarity::kCommon}, {"Rare", Rarity::kRare}};
}

// A member of every type that a cell can hold.
struct Loot {
  // Hands each column name with its field to the caller's visitor, so a new field needs a line
  // here to be read.
  void Members(auto member) {
    member("name", name);
    member("rarity", rarity);
    member("weight", weight);
    member("odds", odds);
    member("mark", mark);
    member("cursed", cursed);
    member("price", price);
    member("slots", slots);
  }
  std::string name;
  Rarity rarity = Rarity::kCommon;
  float weight = 0;
  double odds = 0;
  char mark = 0;
  bool cursed = false;
  std::uint64_t price = 0;
  std::vector<std::int16_t> slots;
};

struct Wave {
  void Members(auto member) {
    member("waveId", waveId);
    member("loot", loot);
  }
  int waveId = 0;
  std::vector<Loot> loot;
};

// The outermost of three nested records: a stage holds waves, and a wave holds loot. Reading it
// exercises lists of records within lists of records.
struct Stage {
  void Members(auto member) {
    member("stageId", stageId);
    member("waves", waves);
  }
  std::int64_t stageId = 0;
  std::vector<Wave> waves;
};

}  // namespace

void CsvRecords(std::string_view text) {
  using namespace Veldrin::CsvTools;
  // One Allowing for each call, so that a text refused as a Stage is still tried as a Wave with
  // semicolons and as an id-value table.
  Allowing<CsvError>([text] { CsvReader::Deserialize<Stage>(text); });
  Allowing<CsvError>([text] { CsvReader::Deserialize<Wave>(text, ';'); });
  Allowing<CsvError>([text] { CsvReader::DeserializeIdValue<Loot>(text); });
}

void PlainCsv(std::string_view text) {
  const TextAsset asset{std::string(text)};
  CSVReader::ReadPro(asset);
  CSVReader::ReadSpecialSplit(text, /*lowerCaseKey=*/true, "[;\t]");
  const std::vector<CsvRow> rows = CSVReader::Read(asset);
  std::size_t grouped = 0;
  // The sizes are summed to show that grouping neither loses nor doubles a row: five rows may fall
  // into groups of 3 and 2, but not 3 and 1.
  for (const auto& group : CSVHelper::GetListGroupCSV(rows, "stage_id")) grouped += group.size();
  Expect(grouped == rows.size(), "every row is in one group");
  // Unlike GetListGroupCSV above, this one may refuse its rows with invalid_argument.
  Allowing<std::invalid_argument>([&rows] { CSVHelper::getListGroupCSV(rows, "stage_id"); });
  Allowing<std::invalid_argument>([text] { CSVHelper::GetIdFromFileName(text); });
}

void FeedReply(std::string_view text) {
  DataTypes::SheetAllFormats().Accept(text);
  DataTypes::SheetPeople people;
  const int rows = people.Length();
  // Accept runs first, and Length() is compared only if it refused. Taken beforehand, `rows` is
  // the count that a refusal must leave as it was.
  Expect(people.Accept(text) || people.Length() == rows, "a refused reply changes nothing");
}

}  // namespace lantern::fuzz
