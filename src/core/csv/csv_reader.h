// Fills records from comma-separated text. A record type lists its members, in order:
//
//   struct Wave {
//     void Members(auto member) {
//       member("waveId", waveId);
//       member("spawns", spawns);
//     }
//     int waveId = 0;
//     std::vector<Spawn> spawns;
//   };
//
// The first row holds the members' names in snake_case. A record starts in each row whose first
// cell is filled, and the elements of its nested arrays go on in the rows below it. Bad input fails
// the whole read with a CsvError.
#pragma once

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/csv/csv_cells.h"

namespace lantern::Veldrin::CsvTools::CsvReader {

// From a member's name to its column, or to its row.
using Table = std::map<std::string, int, std::less<>>;

template <class T>
concept Record = std::is_class_v<T> && !std::same_as<T, std::string> && !kIsArray<T>;

template <class T>
concept RecordArray = kIsArray<T> && Record<typename T::value_type>;

inline constexpr int kNoColumn = std::numeric_limits<int>::max();

bool IsValidKeyFormat(std::string_view key);
std::string ConvertSnakeCaseToCamelCase(std::string_view snakeCase);

Table ColumnsByKey(const Rows& rows);
Table RowsById(const Rows& rows, int id_col);
int ColumnOf(const Table& table, std::string_view member);
void ReportMiss(std::string_view member);

// The rows from `rowIndex` on that hold an element in the column `objectIndex`, up to the one in
// which the next parent starts.
std::vector<int> CountNumberElement(int rowIndex, int objectIndex, int parentIndex,
                                    const Rows& rows);

// The column that tells where a T starts: the leftmost of its members'.
template <Record T>
int GetObjectIndex(const Table& table) {
  int leftmost = kNoColumn;
  T().Members([&](std::string_view name, auto& /*member*/) {
    if (const auto column = table.find(name); column != table.end())
      leftmost = std::min(leftmost, column->second);
  });
  return leftmost;
}

template <Record T>
T Create(int index, int parentIndex, const Rows& rows, const Table& table) {
  T record{};
  record.Members([&]<class Member>(std::string_view name, Member& member) {
    if constexpr (RecordArray<Member>) {
      using Element = typename Member::value_type;
      const int column = GetObjectIndex<Element>(table);
      member.clear();
      for (const int row : CountNumberElement(index, column, parentIndex, rows)) {
        member.push_back(Create<Element>(row, column, rows, table));
      }
    } else if constexpr (Record<Member>) {
      member = Create<Member>(index, GetObjectIndex<Member>(table), rows, table);
    } else {
      SetValue(member, CellAt(rows, index, ColumnOf(table, name)));
    }
  });
  return record;
}

template <Record T>
std::vector<T> Deserialize(const Rows& rows) {
  const Table table = ColumnsByKey(rows);
  std::vector<T> records;
  for (const int row : CountNumberElement(1, 0, 0, rows))
    records.push_back(Create<T>(row, 0, rows, table));
  return records;
}

template <Record T>
std::vector<T> Deserialize(std::string_view text, char separator = ',') {
  return Deserialize<T>(ParseCsv(text, separator));
}

// One flat record from a row per member, whose id is the member's own name. A member without a row
// is logged and keeps its default.
template <Record T>
T DeserializeIdValue(const Rows& rows, int id_col = 0, int value_col = 1) {
  const Table table = RowsById(rows, id_col);
  T record{};
  record.Members([&](std::string_view name, auto& member) {
    if (const auto row = table.find(name); row != table.end()) {
      SetValue(member, CellAt(rows, row->second, value_col));
    } else {
      ReportMiss(name);
    }
  });
  return record;
}

template <Record T>
T DeserializeIdValue(std::string_view text, int id_col = 0, int value_col = 1) {
  return DeserializeIdValue<T>(ParseCsv(text), id_col, value_col);
}

}  // namespace lantern::Veldrin::CsvTools::CsvReader
