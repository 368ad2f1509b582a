/*
 * Turns the text of a spreadsheet feed into a time of change and equally long rows of strings.
 * Parse cuts out the JSON, reads the time, gathers the cells into a sparse map, then lays them out
 * under the header's columns. Malformed input at any of these steps surfaces as
 * std::invalid_argument.
 */
#include "data/cells_feed.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/strings.h"

namespace lantern::DataTypes {
namespace {

using Json = nlohmann::json;
// Only the cells given, by row and then by column, so that a far-off reference costs no memory.
using Cells = std::map<int, std::map<int, std::string>>;

// A missing member or a value that is not a string throws a JSON exception, which Parse
// translates.
std::string TextOf(const Json& owner, const char* member) {
  return owner.at(member).at("$t").get<std::string>();
}

// "2014-11-11T12:16:05.123Z"
DateTime ReadTime(std::string_view text) {
  const std::vector<std::string> parts =
      SplitAtAny(text.substr(0, text.find_first_of(".Z")), "-T:");
  const auto number = [&parts](std::size_t part) {
    // The size check also keeps the index in range; -1 marks a part that did not read, for IsValid
    // to turn down.
    return parts.size() == 6 ? ParseInt(parts[part]).value_or(-1) : -1;
  };
  const DateTime time{number(0), number(1), number(2), number(3), number(4), number(5)};
  if (!time.IsValid()) throw std::invalid_argument("its time of change does not read");
  return time;
}

Cells ReadCells(const Json& entries) {
  Cells cells;
  for (const Json& entry : entries) {
    const auto [column, row] = CellsFeed::GetColumnRow(TextOf(entry, "title"));
    cells[row][column] = TextOf(entry, "content");
  }
  // Goes before the header is chosen, so blank rows above the headings do not count as the header.
  std::erase_if(cells, [](const auto& row) {
    return std::ranges::all_of(row.second, [](const auto& cell) { return cell.second.empty(); });
  });
  if (cells.empty()) throw std::invalid_argument("it has no header row");
  return cells;
}

// Takes the map by value so that the strings can be moved out.
std::vector<std::vector<std::string>> UnderTheHeader(Cells cells) {
  std::vector<int> columns;
  for (const auto& [column, heading] : cells.begin()->second) {
    if (!heading.starts_with("//")) columns.push_back(column);
  }
  if (columns.empty()) throw std::invalid_argument("it has only comment columns");

  std::vector<std::vector<std::string>> rows;
  for (auto& [number, given] : cells) {
    std::vector<std::string>& row = rows.emplace_back();
    // The map's operator[] adds an empty string for a cell not given, which keeps rows as long as
    // the header.
    for (const int column : columns) row.push_back(std::move(given[column]));
  }
  return rows;
}

}  // namespace

CellsFeed CellsFeed::Parse(std::string_view reply) {
  try {
    const Json document = Json::parse(GetJson(reply));
    const Json& feed = document.at("feed");
    return {ReadTime(TextOf(feed, "updated")), UnderTheHeader(ReadCells(feed.at("entry")))};
  } catch (const Json::exception&) {
    // The library's own message would quote the reply.
    throw std::invalid_argument("the reply is not a cells feed");
  }
}

CellsFeed::Position CellsFeed::GetColumnRow(std::string_view id) {
  const std::size_t column = id.empty() ? std::string_view::npos : columnNames.find(id[0]);
  // For "C12" the text after the letter is "12", stored as row 11.
  const int row = id.empty() ? 0 : ParseInt(id.substr(1)).value_or(0);
  if (column == std::string_view::npos || row < 1)
    throw std::invalid_argument("a cell lies outside the columns A to Z");
  return {static_cast<int>(column), row - 1};
}

std::string_view CellsFeed::GetJson(std::string_view inp) {
  const std::size_t first = inp.find('{');
  const std::size_t last = inp.rfind('}');
  if (last == std::string_view::npos || first > last) return inp;
  return inp.substr(first, last - first + 1);
}

std::string CellsFeed::GetCamelCase(std::string_view inp) {
  std::string joined;
  bool first = true;
  for (const std::string& piece : Split(inp, ' ')) {
    // The exchange stands first so that it runs for each piece. Empty pieces must skip the other
    // branch, where substr(1) would throw.
    const bool as_it_is = std::exchange(first, false) || piece.empty();
    joined += as_it_is ? piece : ToUpperAscii(piece.substr(0, 1)) + piece.substr(1);
  }
  return joined;
}

}  // namespace lantern::DataTypes
