// The language columns of a translated table, kept in one UTF-8 file per language:
// "Text/<table>/<language>.tsv". A line is an id, a tab and the text, in which \n stands for a line
// break and \\ for a backslash. Where rows share an id, its lines belong to them in order.
//
// A language is read when it is first needed. A missing file or line reads as empty.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/language.h"

namespace lantern {

struct TextLine {
  std::string id;
  std::string text;
};

// Lines without a tab are passed over.
std::vector<TextLine> ParseTextLines(std::string_view file);

class TextTable {
 public:
  struct Key {
    std::string id;
    int occurrence = 0;
  };

  explicit TextTable(std::string name);

  // The key of the next row that has this id.
  Key AddRow(std::string id);

  const std::string& Text(const Key& key, TableLanguage language);

 private:
  using Column = std::map<std::string, std::vector<std::string>>;

  Column ReadColumn(TableLanguage language) const;

  std::string name_;
  std::map<std::string, int> rows_per_id_;
  std::array<std::optional<Column>, kTableLanguageCount> columns_;
};

}  // namespace lantern
