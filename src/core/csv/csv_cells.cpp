/*
 * Cuts text into rows in one pass that eats it from the front, handing over to TakeQuoted at an
 * opening quote. The other functions read single cells and give an empty result for what does not
 * fit.
 */
#include "core/csv/csv_cells.h"

#include <cmath>

namespace lantern::Veldrin::CsvTools::CsvReader {
namespace {

// Moves the text up to the closing quote into `cell`. Gives false when no quote closes it.
bool TakeQuoted(std::string_view& text, std::string& cell) {
  while (!text.empty()) {
    // Pairs are tested before the single quote, or the first half of "" would close the cell.
    if (text.starts_with("\"\"") || text.starts_with("\\\"") || text.starts_with("\\n")) {
      cell += text[1] == 'n' ? '\n' : '"';
      text.remove_prefix(2);
      continue;
    }
    const char c = text.front();
    text.remove_prefix(1);
    if (c == '"') return true;
    cell += c;
  }
  return false;
}

}  // namespace

Rows ParseCsv(std::string_view text, char separator) {
  Rows rows;
  std::vector<std::string> row;
  std::string cell;
  const auto end_cell = [&] { row.push_back(std::exchange(cell, {})); };
  const auto end_row = [&] {
    if (!cell.empty()) end_cell();
    // An empty row is dropped, so the second half of "\r\n" adds nothing.
    if (!row.empty()) rows.push_back(std::exchange(row, {}));
  };

  while (!text.empty()) {
    const char c = text.front();
    text.remove_prefix(1);
    if (c == '\r' || c == '\n') {
      end_row();
    } else if (c == separator) {
      end_cell();
    } else if (c != '"') {
      cell += c;
    } else if (TakeQuoted(text, cell)) {
      end_cell();
      // The quoted cell is already stored; a separator left here would store an empty one after
      // it.
      if (text.starts_with(separator)) text.remove_prefix(1);
    }
  }
  // Stores a last line that no line break ends.
  end_row();
  return rows;
}

std::string_view CellAt(const Rows& rows, int row, int column) {
  if (row < 0 || row >= std::ssize(rows) || column < 0 || column >= std::ssize(rows[row]))
    return {};
  return rows[row][column];
}

std::optional<bool> ParseBoolean(std::string_view text) {
  const std::string word = ToLowerAscii(Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

std::optional<std::int64_t> ParseRounded(std::string_view text) {
  const std::optional<float> number = ParseFloat(text);
  // From 2^63 on, the number would not fit the 64-bit result.
  if (!number || std::abs(*number) >= 0x1p63f) return std::nullopt;
  return std::llrint(*number);
}

}  // namespace lantern::Veldrin::CsvTools::CsvReader
