/*
 * Gives two demonstration tables their built-in rows and replaces those rows from a spreadsheet
 * feed. On a reload, TakeRows passes each feed row below the header to a reader, which converts
 * its cells by column position. Numbers that do not read become 0, but a bad list entry or an
 * unknown enum member throws.
 */
#include "data/demo_sheets.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>

#include "core/strings.h"
#include "core/system_language.h"
#include "core/utils.h"
#include "engine/run_state.h"

namespace lantern::DataTypes {
namespace {

using Cells = std::vector<std::string>;

constexpr DateTime kExport{2014, 11, 11, 12, 16, 5};

bool DeviceWritesDecimalComma() {
  using enum SystemLanguage;
  constexpr SystemLanguage kWithPoint[] = {Arabic,  Chinese, ChineseSimplified, ChineseTraditional,
                                           English, Hebrew,  Japanese,          Korean,
                                           Thai,    Unknown};
  // Languages not listed count as writing a comma; an unknown language counts as using a point.
  return std::ranges::count(kWithPoint, DeviceLanguage()) == 0;
}

// A point is understood everywhere, since the cells that hold lists can use nothing else.
std::optional<float> ReadFloat(std::string cell) {
  // With a decimal comma, "12,3" becomes "12.3" before parsing.
  if (DeviceWritesDecimalComma()) std::ranges::replace(cell, ',', '.');
  return ParseFloat(cell);
}

float ListedFloat(const std::string& part) {
  const std::optional<float> number = ParseFloat(part);
  if (!number) throw std::invalid_argument("a list of numbers does not read");
  return *number;
}

Vec2 ReadVec2(const std::string& cell) {
  const Cells parts = Split(cell, ',');
  // Fewer than two parts give the zero vector, and parts beyond the second are ignored; ReadVec3
  // insists on exactly three.
  return parts.size() < 2 ? Vec2(0) : Vec2(ListedFloat(parts[0]), ListedFloat(parts[1]));
}

Vec3 ReadVec3(const std::string& cell) {
  const Cells parts = Split(cell, ',');
  if (parts.size() != 3) return Vec3(0);
  return {ListedFloat(parts[0]), ListedFloat(parts[1]), ListedFloat(parts[2])};
}

std::vector<float> ReadFloats(std::string cell) {
  // Spaces go first, so a cell of blanks gives an empty list instead of a failed number.
  std::erase_if(cell, [](char letter) { return kWhiteSpace.find(letter) != kWhiteSpace.npos; });
  std::vector<float> numbers;
  if (cell.empty()) return numbers;
  for (const std::string& part : Split(cell, ',')) {
    Utils::Log("parse: >" + part + "<");
    numbers.push_back(ListedFloat(part));
  }
  return numbers;
}

// Puts a backslash before each double quote and turns carriage returns into line feeds.
std::string ReadName(const std::string& cell) {
  std::string name;
  for (const char letter : cell) {
    if (letter == '"') name += '\\';
    name += letter == '\r' ? '\n' : letter;
  }
  return name;
}

// The position in `names` becomes the enum value, so the list must follow the enum's order: "wood"
// is found at 1, which is eType::wood.
template <typename Enum>
Enum ReadMember(const std::string& cell, std::initializer_list<std::string_view> names) {
  const auto found = std::ranges::find(names, CellsFeed::GetCamelCase(cell));
  if (found == names.end()) throw std::invalid_argument("a cell names no member of its column");
  return static_cast<Enum>(found - names.begin());
}

AllFormats ReadAllFormats(Cells cells) {
  // Pads short rows so that the fixed indexes below stay valid. A missing type still throws,
  // because an empty cell names no member.
  cells.resize(10);
  return {.name = ReadName(cells[0]),
          .age = ParseInt(cells[1]).value_or(0),
          .threshold = ReadFloat(cells[2]).value_or(0),
          .pos = ReadVec2(cells[3]),
          .dimension = ReadVec3(cells[4]),
          .type = ReadMember<AllFormats::eType>(cells[5], {"leather", "wood"}),
          .doLike = ToLowerAscii(Trim(cells[6])) == "true",
          .numbers = ReadFloats(cells[8])};
}

People ReadPeople(Cells cells) {
  cells.resize(3);
  return {.id = ReadMember<People::eId>(cells[0], {"Mabel", "Tobias"}),
          ._decimal = ReadFloat(cells[1]).value_or(0),
          .number = ParseInt(cells[2]).value_or(0)};
}

template <typename Row>
std::vector<Row> RowsBelowHeader(const CellsFeed& feed, Row (*read)(Cells)) {
  std::vector<Row> rows;
  // Skipping one row is valid because Parse never returns a feed without a header.
  std::transform(feed.rows.begin() + 1, feed.rows.end(), std::back_inserter(rows), read);
  return rows;
}

std::vector<AllFormats> BuiltInFormats() {
  using enum AllFormats::eType;
  // clang-format off
  return {
      {"Hazel", 3, 0.5f, {0, 0}, {1, 3, 4}, leather, true, {1, 0, 0.06666667f, 1},
       {1, 5, 6, 7, 1, 6, 4, 8, 9}, {"Ada", "Bruno", "Cora", "Dov"}},
      {"Otto", 4, 1, {5.5f, 7}, {0, 4, 2.3f}, wood, false, kBlack,
       {0, 0, 0, 0, 0, 0}, {"Edith", "Felix", "Greta"}},
      {"empty", 0, 0, {0, 0}, {0, 0, 0}, wood, false, kBlack, {}, {}},
  };
  // clang-format on
}

}  // namespace

SheetAllFormats::SheetAllFormats()
    : KeyedSheet(
          kExport,
          {"string name", "int age", "float threshold", "vector2 pos", "vector3 dimension",
           "enum type", "bool do like", "color color", "float[] numbers", "string[] text pieces"},
          BuiltInFormats()),
      LiveSheet("allFormats", 1) {}

void SheetAllFormats::TakeRows(const CellsFeed& feed) {
  // The new rows are complete before the assignment, so a cell that throws leaves the old rows and
  // time in place. References to old rows do not survive a successful reload.
  _rows = RowsBelowHeader(feed, ReadAllFormats);
  updated = feed.updated;
}

SheetPeople::SheetPeople()
    : Sheet(kExport, {"enum id", "float decimal", "int number"},
            {{People::eId::Mabel, 12.3f, 5}, {People::eId::Tobias, 4.65f, 3}}),
      LiveSheet("people", 0) {}

void SheetPeople::TakeRows(const CellsFeed& feed) {
  _rows = RowsBelowHeader(feed, ReadPeople);
  updated = feed.updated;
}

SheetPeople& Data::people() { return RunState<SheetPeople>(); }

SheetAllFormats& Data::allFormats() { return RunState<SheetAllFormats>(); }

void Data::Reload(Callback onCallLoaded) {
  // Both sheets get a copy of this callback, so the count lives behind a shared pointer. Each call
  // to Reload has its own count, which keeps overlapping reloads apart; the caller hears back when
  // it reaches 2.
  const Callback count = [finished = std::make_shared<int>(0), onCallLoaded] {
    if (++*finished == 2 && onCallLoaded) onCallLoaded();
  };
  people().Reload(count);
  allFormats().Reload(count);
}

}  // namespace lantern::DataTypes
