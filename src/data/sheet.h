// The shape that every data table shares: rows in the order of the designers' spreadsheet, read by
// position or walked with a range-for, and in a keyed table also found by id.
//
// A table hands out its own rows, never copies, and they do not move while the game runs. Keeping a
// pointer to a row is fine, and two rows are the same row when their addresses are equal.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/date_time.h"

namespace lantern::DBTypes {

template <class Row>
class SheetEnumerator;

// When the tables were exported from the spreadsheet.
inline constexpr DateTime kFirstExport{2016, 6, 1, 8, 44, 19};
inline constexpr DateTime kSecondExport{2016, 6, 1, 11, 0, 12};

template <class Row>
class Sheet {
 public:
  Sheet(const Sheet&) = delete;
  Sheet& operator=(const Sheet&) = delete;

  int Length() const { return static_cast<int>(_rows.size()); }

  // Throws std::out_of_range for a position without a row.
  Row& operator[](int idx) { return _rows.at(static_cast<std::size_t>(idx)); }
  const Row& operator[](int idx) const { return _rows.at(static_cast<std::size_t>(idx)); }

  std::span<Row> ToArray() { return _rows; }

  // Before the first row.
  SheetEnumerator<Row> GetEnumerator() { return SheetEnumerator<Row>(*this); }

  auto begin() { return _rows.begin(); }
  auto end() { return _rows.end(); }
  auto begin() const { return _rows.begin(); }
  auto end() const { return _rows.end(); }

  DateTime updated;
  std::vector<std::string> labels;  // Each column's type and name, such as "int DestroyIn".

 protected:
  Sheet(DateTime export_time, std::vector<std::string> column_labels, std::vector<Row> rows)
      : updated(export_time), labels(std::move(column_labels)), _rows(std::move(rows)) {}
  ~Sheet() = default;

  std::vector<Row> _rows;
};

// Walks a table by hand: MoveNext, then Current, until MoveNext answers false. Once past the last
// row it stays on that row.
template <class Row>
class SheetEnumerator {
 public:
  explicit SheetEnumerator(Sheet<Row>& table) : t(&table) {}

  bool MoveNext() {
    if (idx >= t->Length() - 1) return false;
    ++idx;
    return true;
  }
  // Throws std::out_of_range before the first MoveNext, and on an empty table.
  Row& Current() const { return (*t)[idx]; }
  void Reset() { idx = -1; }

  int idx = -1;
  Sheet<Row>* t;
};

// A table whose first column, `kIdColumn`, is a text id.
template <class Row, auto kIdColumn>
class KeyedSheet : public Sheet<Row> {
 public:
  using Sheet<Row>::operator[];

  // The first row with exactly this id, or null.
  Row* operator[](std::string_view id) {
    for (Row& row : *this) {
      if (row.*kIdColumn == id) return &row;
    }
    return nullptr;
  }

 protected:
  using Sheet<Row>::Sheet;
  ~KeyedSheet() = default;
};

}  // namespace lantern::DBTypes
