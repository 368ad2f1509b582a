/*
 * Supports the record templates with the steps that do not depend on a record's type. ColumnsByKey
 * or RowsById first maps names to places, and the members are then looked up in that map;
 * CountNumberElement finds the rows where elements start. Bad keys and unknown columns throw
 * CsvError, whereas ReportMiss merely logs.
 */
#include "core/csv/csv_reader.h"

#include <fmt/core.h>

#include "engine/log.h"

namespace lantern::Veldrin::CsvTools::CsvReader {

bool IsValidKeyFormat(std::string_view key) { return key == ToLowerAscii(key); }

std::string ConvertSnakeCaseToCamelCase(std::string_view snakeCase) {
  std::string camel;
  for (const std::string& piece : Split(snakeCase, '_')) {
    if (piece.empty()) continue;
    // "wave_id" becomes "waveId": the first piece stays as it is, and the empty pieces of doubled
    // underscores vanish.
    camel += camel.empty() ? piece : ToUpperAscii(piece.substr(0, 1)) + piece.substr(1);
  }
  return camel;
}

Table ColumnsByKey(const Rows& rows) {
  Table table;
  if (rows.empty()) return table;
  for (const std::string& key : rows.front()) {
    if (!IsValidKeyFormat(key)) throw CsvError("Key is not valid: " + key);
    // Each key before this one added one entry, since a duplicate throws, so the size is this
    // column's number.
    const int column = static_cast<int>(table.size());
    if (!table.emplace(ConvertSnakeCaseToCamelCase(key), column).second)
      throw CsvError("Key is duplicate: " + key);
  }
  return table;
}

Table RowsById(const Rows& rows, int id_col) {
  Table table;
  for (int row = 1; row < std::ssize(rows); ++row) {
    std::string id(CellAt(rows, row, id_col));
    if (id.empty()) continue;
    id.erase(id.find_last_not_of(' ') + 1);
    if (!table.emplace(id, row).second) throw CsvError("Key is duplicate: " + id);
  }
  return table;
}

int ColumnOf(const Table& table, std::string_view member) {
  const auto column = table.find(member);
  if (column == table.end()) throw CsvError(fmt::format("Key is not exist: {}", member));
  return column->second;
}

void ReportMiss(std::string_view member) { Log::Info(fmt::format("Miss {}", member)); }

std::vector<int> CountNumberElement(int rowIndex, int objectIndex, int parentIndex,
                                    const Rows& rows) {
  std::vector<int> elements;
  for (int row = rowIndex; row < std::ssize(rows); ++row) {
    if (CellAt(rows, row, objectIndex).empty()) continue;
    // The row the search starts in has its parent cell filled as well, so only later rows may end
    // it. For top-level records both columns are the same, and the search runs to the last row.
    if (objectIndex != parentIndex && row > rowIndex && !CellAt(rows, row, parentIndex).empty())
      break;
    elements.push_back(row);
  }
  return elements;
}

}  // namespace lantern::Veldrin::CsvTools::CsvReader
