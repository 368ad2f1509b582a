/*
 * Turns separated text into rows keyed by header cell, or into columns, and sorts such rows into
 * groups by a tag. Text is cut into lines and lines into raw cells first; values are cleaned last,
 * when a cell is paired with its header key by position. The readers that take a string tidy the
 * header between those two steps. Grouping works on finished rows, so it sees cleaned values.
 */
#include "core/csv/plain_csv.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <stdexcept>

#include "core/files.h"
#include "core/strings.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace lantern {
namespace {

using Cells = std::vector<std::string>;

std::regex Pattern(std::string_view pattern) { return std::regex(pattern.begin(), pattern.end()); }

// Copies the text between matches, and after the loop whatever follows the last one. So "a,,b" cut
// at commas gives "a", "" and "b", and an empty text gives one empty piece. Because the pieces are
// copies, the caller may let go of both the text and the pattern afterwards.
Cells SplitAtPattern(std::string_view text, const std::regex& pattern) {
  Cells pieces;
  const char* const end = text.data() + text.size();
  const char* start = text.data();
  for (std::cregex_iterator match(start, end, pattern); match != std::cregex_iterator(); ++match) {
    pieces.emplace_back(start, (*match)[0].first);
    start = (*match)[0].second;
  }
  pieces.emplace_back(start, end);
  return pieces;
}

// The header first. There is always at least that line.
std::vector<Cells> SplitLines(std::string_view content, std::string_view cell_pattern) {
  const std::regex between_cells = Pattern(cell_pattern);
  std::vector<Cells> lines;
  // The pattern tries the two-character line ends first, so "\r\n" counts as one break and leaves
  // no empty line between its halves.
  for (const std::string& line : SplitAtPattern(content, Pattern(CSVReader::LINE_SPLIT_RE))) {
    lines.push_back(SplitAtPattern(line, between_cells));
  }
  return lines;
}

std::string Clean(std::string_view cell) {
  std::string value(Trim(cell, CSVReader::TRIM_CHARS));
  std::ranges::replace(value, CSVReader::comma, ',');
  return value;
}

// Needs at least one line, which SplitLines provides. A short line leaves its last keys out of the
// row instead of giving them empty values: under "id,name,hp", the line "7,Bat" yields no "hp".
// Where two header cells are equal, the value further right stays.
std::vector<CsvRow> KeyedRows(const std::vector<Cells>& lines) {
  const Cells& keys = lines.front();
  std::vector<CsvRow> rows;
  for (auto cells = lines.begin() + 1; cells != lines.end(); ++cells) {
    // Looks at the raw cells, so ",," is skipped as blank, while a cell holding just a pair of
    // quotes still makes a row.
    if (std::ranges::all_of(*cells, &std::string::empty)) continue;
    CsvRow& row = rows.emplace_back();
    for (size_t i = 0; i < std::min(keys.size(), cells->size()); ++i)
      row[keys[i]] = Clean((*cells)[i]);
  }
  return rows;
}

int Integer(std::string_view text) {
  const std::optional<int> number = ParseInt(text);
  if (!number) throw std::invalid_argument(fmt::format("\"{}\" is not an integer", text));
  return *number;
}

// Empty when no row has a tag.
template <class Tag>
CSVHelper::Groups GroupByTag(const std::vector<CsvRow>& rows, std::string_view column,
                             Tag (*read_tag)(std::string_view)) {
  // Starts with one open group so that rows before the first tag have somewhere to go; that tag
  // then joins them instead of opening another. Tags of none, A, none, B, A give groups of three,
  // one and one row: a tag that comes back later starts afresh.
  CSVHelper::Groups groups(1);
  std::optional<Tag> current;
  for (const CsvRow& row : rows) {
    if (const auto cell = row.find(column); cell != row.end() && !Trim(cell->second).empty()) {
      // When the tag is a string_view it points into `rows`, not into the copies in the groups, so
      // it stays valid from one row to the next.
      const Tag tag = read_tag(cell->second);
      if (current && tag != *current) groups.emplace_back();
      current = tag;
    }
    groups.back().push_back(row);
  }
  if (!current) groups.clear();
  return groups;
}

}  // namespace

std::vector<CsvRow> CSVReader::Read(const TextAsset& asset) {
  return KeyedRows(SplitLines(asset.text, SPLIT_RE));
}

std::vector<CsvRow> CSVReader::Read(std::string_view content, bool lowerCaseKey) {
  return ReadSpecialSplit(content, lowerCaseKey, SPLIT_RE);
}

std::vector<CsvRow> CSVReader::ReadSpecialSplit(std::string_view content, bool lowerCaseKey,
                                                std::string_view keySplit) {
  std::vector<Cells> lines = SplitLines(content, keySplit);
  // The keys must be final before KeyedRows uses them. Keys that become equal by trimming or
  // lowering share one entry in the row.
  for (std::string& key : lines.front()) {
    const std::string_view trimmed = Trim(key, " ");
    key = lowerCaseKey ? ToLowerAscii(trimmed) : std::string(trimmed);
  }
  return KeyedRows(lines);
}

CSVReader::Columns CSVReader::ReadPro(const TextAsset& asset) {
  const std::vector<Cells> lines = SplitLines(asset.text, SPLIT_RE);
  Columns columns;
  // A header with no line below it gives no columns at all; otherwise each key that is not empty
  // gets a column, even if no value reaches it.
  if (lines.size() < 2) return columns;
  const Cells& keys = lines.front();
  for (const std::string& key : keys) {
    if (!key.empty()) columns.try_emplace(key);
  }
  for (auto cells = lines.begin() + 1; cells != lines.end(); ++cells) {
    // Short lines add nothing to the columns they don't reach, so columns can differ in length and
    // an index need not mean the same line in two of them.
    for (size_t i = 0; i < std::min(keys.size(), cells->size()); ++i) {
      if (!keys[i].empty()) columns[keys[i]].push_back(Clean((*cells)[i]));
    }
  }
  return columns;
}

CSVReader::Columns CSVReader::ReadPro(std::string_view file) {
  // A missing resource becomes an empty text, whose single line is too few for any column.
  return ReadPro(TextAsset{Resources::TryRead(fmt::format("{}.csv", file)).value_or("")});
}

CSVHelper::Groups CSVHelper::GetListGroupCSV(const std::vector<CsvRow>& csvData,
                                             std::string_view tagSeparator) {
  // The type is spelled out because a lambda's conversion to a function pointer takes no part in
  // template deduction.
  Groups groups = GroupByTag<std::string_view>(csvData, tagSeparator,
                                               [](std::string_view cell) { return Trim(cell); });
  if (!groups.empty()) return groups;
  Log::Warning("Load Group csv count = 0");
  // This holds even for no rows: the caller then gets one empty group, not an empty list.
  return {csvData};
}

CSVHelper::Groups CSVHelper::getListGroupCSV(const std::vector<CsvRow>& csvData,
                                             std::string_view tagSeparator) {
  // Integer throws for a tag that is no number, so a bad cell ends the whole grouping.
  Groups groups = GroupByTag(csvData, tagSeparator, Integer);
  if (groups.empty()) throw std::invalid_argument("result must not null");
  return groups;
}

int CSVHelper::GetIdFromFileName(std::string_view filename) {
  const Cells pieces = Split(filename, '_');
  if (pieces.size() < 2)
    throw std::invalid_argument(fmt::format("\"{}\" has no \"_\" before an id", filename));
  // Just the second piece counts; whatever follows a further "_" is ignored.
  return Integer(pieces[1]);
}

std::string LoadDataHelper::ReadDataText(const std::string& pathFile) {
  std::optional<std::string> text = ReadWholeFile(pathFile);
  if (!text) throw std::runtime_error("cannot read " + pathFile);
  return *std::move(text);
}

void LoadDataHelper::CreateDirectory(const std::string& path) {
  // Missing parents are made too, and a directory that already exists is no error. The library's
  // filesystem_error is a std::runtime_error, which keeps the header's promise.
  std::filesystem::create_directories(path);
}

}  // namespace lantern
