/*
 * Reads the language files of a table and hands out their texts by id and occurrence. Each row
 * takes a key first; a lookup then loads the whole file of its language once and keeps it as lists
 * of texts per id. Keys and lists count repeated ids separately, from 0, so rows must be added in
 * the order of the file's lines.
 */
#include "data/text_table.h"

#include <fmt/core.h>

#include <utility>

#include "core/strings.h"
#include "engine/resources.h"

namespace lantern {
namespace {

std::string Unescape(std::string_view escaped) {
  std::string text;
  while (!escaped.empty()) {
    // An escaped backslash goes as a pair, so \\n gives a backslash and an n, not a line break.
    const bool line_break = escaped.starts_with("\\n");
    text += line_break ? '\n' : escaped.front();
    escaped.remove_prefix(line_break || escaped.starts_with("\\\\") ? 2 : 1);
  }
  return text;
}

}  // namespace

std::vector<TextLine> ParseTextLines(std::string_view file) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (file.starts_with(kByteOrderMark)) file.remove_prefix(kByteOrderMark.size());

  std::vector<TextLine> lines;
  for (const std::string& line : SplitAtAny(file, "\r\n")) {
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    // Only the first tab divides the line; later ones stay in the text.
    lines.push_back({line.substr(0, tab), Unescape(std::string_view(line).substr(tab + 1))});
  }
  return lines;
}

TextTable::TextTable(std::string name) : name_(std::move(name)) {}

TextTable::Key TextTable::AddRow(std::string id) {
  const int occurrence = rows_per_id_[id]++;
  return {std::move(id), occurrence};
}

const std::string& TextTable::Text(const Key& key, TableLanguage language) {
  static const std::string kMissing;
  std::optional<Column>& column = columns_.at(static_cast<size_t>(language));
  // A missing file leaves an empty column, so it is not tried again.
  if (!column) column = ReadColumn(language);
  const auto texts = column->find(key.id);
  if (texts == column->end() || key.occurrence >= std::ssize(texts->second)) return kMissing;
  return texts->second[key.occurrence];
}

TextTable::Column TextTable::ReadColumn(TableLanguage language) const {
  const std::string path = fmt::format("Text/{}/{}.tsv", name_, LanguageCode(language));
  Column column;
  for (TextLine& line : ParseTextLines(Resources::TryRead(path).value_or(""))) {
    column[line.id].push_back(std::move(line.text));
  }
  return column;
}

}  // namespace lantern
