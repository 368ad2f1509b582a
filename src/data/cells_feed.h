// The public cells feed of one worksheet of a published spreadsheet, read into rows of text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/date_time.h"

namespace lantern::DataTypes {

struct CellsFeed {
  static constexpr std::string_view columnNames = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

  struct Position {
    int column;
    int row;
    bool operator==(const Position&) const = default;
  };

  // Both throw std::invalid_argument, saying what is wrong with the text.
  static CellsFeed Parse(std::string_view reply);
  // "C12" is column 2, row 11.
  static Position GetColumnRow(std::string_view id);

  // From the first "{" to the last "}"; all of it when either is missing.
  static std::string_view GetJson(std::string_view inp);
  // "do like" gives "doLike".
  static std::string GetCamelCase(std::string_view inp);

  DateTime updated;
  // The header first, and all as long as it. Empty rows are left out, and so are the columns whose
  // header is missing or begins with "//".
  std::vector<std::vector<std::string>> rows;
};

}  // namespace lantern::DataTypes
